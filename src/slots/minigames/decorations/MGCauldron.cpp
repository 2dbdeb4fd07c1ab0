/*
 * Drives a cauldron image and the smoke behind it. Each new step sets off a flare: the smoke turns
 * orange and fast, the image turns red, swells and shrinks back, and `settle` then restores the
 * calm look with the smoke speed of the new step. The calm settings are copied once in the
 * constructor, and every return to rest starts from that copy.
 */
#include "slots/minigames/decorations/MGCauldron.h"

#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "slots/minigames/MGUtils.h"
#include "slots/notification/SlotsEffectsList.h"

namespace vespry {
namespace {

constexpr double FLARE_SCALE = 1.2;
constexpr double FLARE_SPEED = 450;
constexpr double FLARE_SPREAD = toRadians(15);
constexpr Color FLARE_TINT = 0xFF0000;

void turnOrange(VariedColor& color) {
    color.red.value = 1;
    color.green.value = 0.4;
    color.blue.value = 0;
}

} // namespace

MGCauldron::MGCauldron(const CLayoutArea& area, std::optional<CLayoutArea> animArea, const std::string& skin)
    : MGDecoration(std::move(animArea), CHANGE_PROGRESS_LENGTH) {
    // Smoke, fountain, image: children added later are drawn on top, so both effects rise from
    // behind the cauldron.
    mSmoke = mContainer->addChild(createParticles(SlotsEffectsList::PS_SMOKE));
    mContainer->addChild(mFountain);
    mImage = mContainer->addChild(CResourceMng::getInstance().getImage("cauldron", skin, false));
    mImage->setName("cauldron");
    mImage->centerPivot();
    // Centring the pivot lets the flare grow from the middle; this offset puts the top left corner
    // back on the container's origin. An image of 100 by 80 ends up at 50, 40.
    mImage->setPosition(mImage->pivotX(), mImage->pivotY());

    mContainer->setPosition(area.x, area.y);
    mContainer->setScaleX(area.scaleX);
    mContainer->setScaleY(area.scaleY);
    const Point middle{mContainer->width() / 2, mContainer->height() / 2};
    mSmoke->setPosition(middle);
    mFountain->setPosition(middle);
    mSmoke->settings().emitterVariance.x = mContainer->width() / 4;
    // Copied only after the emitter has its width, because `settle` overwrites all the settings
    // with this copy.
    mCalmSmoke = mSmoke->settings();
    stop();
}

void MGCauldron::start(double) {
    mStep = 0;
    settle();
    show();
    // `show` has just made the container opaque, so it must be cleared again for the fade to have
    // somewhere to start. Smoke waits for the end of the fade; a `stop` before then removes the
    // tween, and with it the start of the smoke.
    mContainer->setAlpha(0);
    MGUtils::fadeIn(*mContainer, CHANGE_PROGRESS_LENGTH).onComplete(mContainer->lifetime(), [this] {
        mSmoke->start();
    });
}

void MGCauldron::stop(bool animated) {
    MGDecoration::stop(animated);
    mSmoke->stop(true);
    // A flare runs on the image, so the base's removal of the container's tweens does not reach
    // it. The red tint may remain until the next `start` settles it.
    Engine::current().clock().removeTweens(*mImage);
}

void MGCauldron::setProgress(int step) {
    if (step == mStep)
        return;
    mStep = step;

    ParticleSettings& smoke = mSmoke->settings();
    smoke.speed.value = FLARE_SPEED;
    smoke.emitAngle.variance = FLARE_SPREAD;
    turnOrange(smoke.startColor);
    turnOrange(smoke.endColor);
    mImage->setColor(FLARE_TINT);

    AnimationClock& clock = Engine::current().clock();
    // A step that comes during a flare replaces it, so the old one cannot settle the smoke too
    // early.
    clock.removeTweens(*mImage);
    // Half a second up to 1.2, half a second back to 1, then the calm look: a flare lasts one
    // second.
    clock.tween(mImage, CHANGE_PROGRESS_LENGTH, Easing::IN_BACK)
        .scaleTo(FLARE_SCALE)
        .onComplete(mContainer->lifetime(), [this, &clock] {
            clock.tween(mImage, CHANGE_PROGRESS_LENGTH, Easing::OUT_BACK)
                .scaleTo(1)
                .onComplete(mContainer->lifetime(), [this] { settle(); });
        });
}

void MGCauldron::settle() {
    ParticleSettings& smoke = mSmoke->settings();
    smoke = mCalmSmoke;
    // Added to the restored value, so steps do not pile up. With a calm speed of 100 and a
    // variance of 20, step 3 gives 160 however often this runs.
    smoke.speed.value += mStep * smoke.speed.variance;
    mImage->setColor(WHITE);
    mImage->setScale(1);
}

void MGCauldron::endProgress(double seconds) {
    mSmoke->stop(true);
    MGDecoration::endProgress(seconds);
}

} // namespace vespry
