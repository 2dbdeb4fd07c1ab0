/*
 * Takes one pickable item through its states: hidden, growing in, ready, revealing, revealed and
 * shrinking away. An animated step sets its running state at once and leaves the resting state to
 * the completion of its tween, so callers can poll the state. Growing, shrinking and bouncing
 * scale the whole item, while the highlight works on the pictures inside it, so the two do not
 * disturb each other.
 */
#include "slots/minigames/narrative/MGNarrativeItem.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "core/config/Config.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "platform/Runtime.h"
#include "slots/minigames/MGPrizeText.h"
#include "slots/minigames/MGUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vespry {
namespace {

constexpr double SELECTED_SCALE = 1.1;

} // namespace

// The pictures read the member lists, since the parameters have been moved from by then; this
// needs the lists to be declared before the images. An empty list of pictures or stoppers makes
// at(0) throw.
MGNarrativeItem::MGNarrativeItem(CLayoutArea area, std::vector<TexturePtr> textures,
                                 std::vector<TexturePtr> overTextures, std::vector<TexturePtr> stopperTextures)
    : mArea(std::move(area)),
      mTextureList(std::move(textures)),
      mTextureOverList(std::move(overTextures)),
      mImage(create<Image>(mTextureList.at(0))),
      mOverImage(!mTextureOverList.empty() && mTextureOverList[0] ? create<Image>(mTextureOverList[0]) : nullptr),
      mStopperImage(create<Image>(stopperTextures.at(0))),
      mPrize(create<MGPrizeText>(mArea)) {}

void MGNarrativeItem::onCreate() {
    MGPickable::onCreate();
    setName(mArea.name);
    const auto addPicture = [this](const std::shared_ptr<Image>& image, std::string name) {
        addChild(image)->setName(std::move(name));
        image->centerPivot();
        image->setPosition(0, 0);
    };
    if (mOverImage)
        addPicture(mOverImage, "picture_over");
    addPicture(mImage, "picture");
    addPicture(mStopperImage, "stopper");
    addChild(mPrize)->setPosition(0, 0);
    place();
    hide(false);
}

// One draw picks the half, a second the place within it. With a count of 5, half is 3: the first
// half gives 0 or 1, the second 3. With a count of 1 the second half would start at 1, which the
// clamp brings back to 0.
int MGNarrativeItem::chooseVariant(int count, Random& random) {
    const int half = (count + 1) / 2;
    const bool firstHalf = random.next() > 0.5;
    const double spread = random.next();
    const int index = firstHalf ? toInt(spread * (half - 1)) : half + toInt(spread * (count - half - 1));
    return std::clamp(index, 0, std::max(0, count - 1));
}

void MGNarrativeItem::place() {
    setPosition(MGUtils::centerOf(mArea));
    setRotation(mArea.rotation);
}

void MGNarrativeItem::keepTween(Tween& tween) {
    mTween = sharedFrom(&tween);
}

void MGNarrativeItem::show() {
    const auto variant =
        static_cast<std::size_t>(chooseVariant(static_cast<int>(mTextureList.size()), Runtime::current().random()));
    mImage->setTexture(mTextureList[variant]);
    mImage->setTouchable(true);
    mImage->setAlpha(1);
    mStopperImage->setAlpha(0);
    if (mOverImage) {
        // A variant without an over picture of its own keeps the texture set before.
        if (variant < mTextureOverList.size() && mTextureOverList[variant])
            mOverImage->setTexture(mTextureOverList[variant]);
        mOverImage->setAlpha(0);
        mOverImage->setScale(1);
        mOverImage->setSize(mImage->width() * GLOW_INTENSITY, mImage->height() * GLOW_INTENSITY);
    }
    place();
    mPrize->conceal();

    AnimationClock& clock = Engine::current().clock();
    // A hide still running would otherwise work against the new tween and set STATE_HIDE when it
    // ends.
    clock.removeTweens(*this);
    const Point scale = MGUtils::signedScale(mArea);
    mFsmState = STATE_SHOW_ANIM;
    keepTween(clock.tween(this, ANIM_SHOW_TIME, Easing::IN)
                  .scaleXTo(scale.x)
                  .scaleYTo(scale.y)
                  .fadeTo(1)
                  .onComplete(lifetime(), [this] { mFsmState = STATE_READY; }));
}

void MGNarrativeItem::showResult(int prize, bool picked) {
    AnimationClock& clock = Engine::current().clock();
    mFsmState = STATE_RESULTS_ANIM;
    clock.tween(mImage, ANIM_HIDE_TIME, Easing::IN).fadeTo(0);
    Tween& reveal =
        prize == 0 ? clock.tween(mStopperImage, ANIM_RESULT_TIME, Easing::IN).fadeTo(1) : mPrize->reveal(prize, picked);
    // The state follows the stopper or the prize text, not the fade of the picture.
    keepTween(reveal.onComplete(lifetime(), [this] { mFsmState = STATE_RESULTS_READY; }));
}

void MGNarrativeItem::hide(bool animated) {
    AnimationClock& clock = Engine::current().clock();
    clock.removeTweens(*this);
    if (!animated) {
        setScale(0);
        setAlpha(0);
        mFsmState = STATE_HIDE;
        return;
    }
    mFsmState = STATE_HIDE_ANIM;
    keepTween(clock.tween(this, ANIM_HIDE_TIME, Easing::IN).scaleTo(0).fadeTo(0).onComplete(lifetime(), [this] {
        mFsmState = STATE_HIDE;
    }));
}

void MGNarrativeItem::bounce() {
    AnimationClock& clock = Engine::current().clock();
    if (mBounceTween)
        clock.remove(*mBounceTween);
    mOriginalScaleX = scaleX();
    mOriginalScaleY = scaleY();
    const auto swing = [this](double t) {
        // Three half waves, damped by 1 - t: the factor is about 1.083 at t = 1/6, 0.95 at 1/2 and
        // 1.017 at 5/6. Each axis swings about its own start, so a mirrored item stays mirrored.
        const double factor = 1 + BOUNCE_AMPLITUDE * std::sin(3 * std::numbers::pi * t) * (1 - t);
        setScaleX(mOriginalScaleX * factor);
        setScaleY(mOriginalScaleY * factor);
    };
    mBounceTween = sharedFrom(&clock.tween(this, BOUNCE_LENGTH).run(0, 1, swing).onComplete(lifetime(), [this] {
        setScaleX(mOriginalScaleX);
        setScaleY(mOriginalScaleY);
        mBounceTween = nullptr;
    }));
}

void MGNarrativeItem::showHighlight(bool on) {
    if (Config::BROWSER && mOverImage)
        mOverImage->setAlpha(on ? 1 : 0);
    else
        mImage->setScale(on ? SELECTED_SCALE : 1);
}

void MGNarrativeItem::dispose() {
    AnimationClock& clock = Engine::current().clock();
    // The members are emptied before the clock is called, and the copies in the list keep the
    // tweens alive until the loop ends.
    for (const auto& tween : {std::exchange(mTween, nullptr), std::exchange(mBounceTween, nullptr)}) {
        if (tween)
            clock.remove(*tween);
    }
    mTextureList.clear();
    mTextureOverList.clear();
    MGPickable::dispose();
}

} // namespace vespry
