/*
 * Plays a show in which turning rays, a title and an amount grow in one after another, and the
 * amount then beats until the show is stopped. A build lays out the parts and must come before the
 * first start, which sets the tweens going and joins the animation clock. From then on each tick
 * moves the rays, the borrowed particles and the beat, which all hang on one elapsed time.
 * Stopping takes the tweens and the effect itself off the clock but leaves the parts in place, so
 * the same build can be started again.
 */
#include "slots/effects/BigWinEffect.h"

#include "core/config/Config.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "services/vibration/VibrationController.h"
#include "slots/effects/EffectSupport.h"
#include "slots/flow/ResourceConstants.h"

#include <cmath>

namespace vespry {
namespace {

constexpr double TITLE_DELAY = 0.5;
constexpr double AMOUNT_DELAY = 1;
constexpr double AMOUNT_START_SCALE = 0.5;
/// The amount's box, as a multiple of the title's size.
constexpr double AMOUNT_BOX = 1.3;
/// Between the effect's origin and both the title and the amount.
constexpr double BIG_WIN_GAP = 10;
constexpr double COIN_BURST_SECONDS = 2;
constexpr double SECONDS_PER_RADIAN = 7;

} // namespace

void BigWinEffect::build(ParticleSystemPtr coins, ParticleSystemPtr stars, const std::string& title) {
    using namespace ResourceConstants;
    // Must come before the children are removed: stop finds the tweens through the child list, and
    // clears the particles only while they are still children here.
    stop();
    removeChildren();
    const bool hasParticles = !Config::SHIT_DEVICE_MEMORY_USAGE;
    mCoins = hasParticles ? addChild(std::move(coins)) : nullptr;
    mRays = addChild(EffectSupport::centeredImage("rays", GROUP_BIG_WIN));

    // Without a title the default picture is still loaded but kept invisible, because the amount's
    // box is measured from it.
    mTitle = addChild(EffectSupport::centeredImage(title.empty() ? "big_win" : title, GROUP_BIG_WIN));
    const Rect titleBox = mTitle->localBounds();
    mTitle->setPivotY(titleBox.height);
    mTitle->setY(-BIG_WIN_GAP);
    mTitle->setVisible(!title.empty());

    const std::string font = CResourceMng::getInstance().getFont(FONT_GROBOLD_GRADIENT, FONT_SIZE);
    mAmount =
        addChild(create<TextField>(AMOUNT_BOX * titleBox.width, AMOUNT_BOX * titleBox.height, " ", font, FONT_SIZE));
    mAmount->setName("big_win_amount");
    mAmount->setWordWrap(false);
    mAmount->setAutoScale(true);
    mAmount->setPivotX(mAmount->width() / 2);
    mAmount->setY(BIG_WIN_GAP);

    mStars = hasParticles ? addChild(std::move(stars)) : nullptr;
}

void BigWinEffect::start(double amount) {
    stop();
    mAmount->setText(PKStringUtils::numberFormat(std::trunc(amount), 0));
    scaleIn(*mTitle, 0, Easing::OUT_BACK, TITLE_DELAY);
    scaleIn(*mRays, 0, Easing::IN_OUT, 0);
    scaleIn(*mAmount, AMOUNT_START_SCALE, Easing::OUT_BACK, AMOUNT_DELAY);
    EffectSupport::clock().add(*this);
    if (mCoins) {
        mCoins->start(COIN_BURST_SECONDS);
        mStars->start();
    }
    mElapsed = 0;
    VibrationController::getInstance().vibrate();
}

void BigWinEffect::scaleIn(DisplayObject& part, double from, Easing easing, double delay) {
    part.setScale(from);
    EffectSupport::clock().tween(part, SCALE_LENGTH, easing).scaleTo(1).setDelay(delay);
}

void BigWinEffect::stop() {
    for (const auto& part : children())
        EffectSupport::clock().removeTweens(*part);
    EffectSupport::clock().remove(*this);
    if (mCoins && mCoins->parent() == this) {
        mCoins->stop(/*clear=*/true);
        mStars->stop(/*clear=*/true);
    }
}

void BigWinEffect::advanceTime(double seconds) {
    mElapsed += seconds;
    mRays->setRotation(mRays->rotation() + seconds / SECONDS_PER_RADIAN);
    if (mCoins) {
        mCoins->advanceTime(seconds);
        mStars->advanceTime(seconds);
    }

    // The beat waits until the amount has grown in, 1 + 0.8 = 1.8 seconds after the start. Past
    // one cycle, the elapsed time goes back by PI, not to zero, so the delay is not repeated.
    const double beating = mElapsed - (AMOUNT_DELAY + SCALE_LENGTH);
    if (beating > 0)
        mAmount->setScale(1 + getValue(beating));
    if (beating > BOUNCE_ANIMATION_LENGTH)
        mElapsed -= BOUNCE_ANIMATION_LENGTH;
}

// The squared sine gives ten beats in a cycle of PI seconds, each weaker than the last, and is
// back near zero at the end, so the jump to the next cycle does not show. At 0.1 seconds the angle
// is 1 and the result about 0.32, a scale of 1.32. Zero seconds would divide by zero, so the
// caller passes only positive times.
double BigWinEffect::getValue(double seconds) {
    const double angle = 10 * seconds;
    return 0.5 * std::exp(-seconds) * std::pow(std::sin(angle), 2) / angle;
}

void BigWinEffect::dispose() {
    // The children belong to pools.
    removeChildren();
    Sprite::dispose();
}

} // namespace vespry
