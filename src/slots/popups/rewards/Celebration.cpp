/*
 * Poses rays, stars and falling flakes purely from the time since the stage was reached. The
 * pictures are built once, on creation, together with the scale of each star and the fixed
 * random-looking traits of each flake. Reaching the stage zeroes the time and joins the engine's
 * clock, whose ticks add to the time and recompute the whole pose; leaving the stage leaves the
 * clock. Since no pose builds on the one before, a long or uneven tick cannot make the pictures
 * drift.
 */
#include "slots/popups/rewards/Celebration.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vespry {

namespace {

constexpr double RAYS_RADIANS_PER_SECOND = 0.12;
constexpr double STAR_POP_SECONDS = 0.45;
constexpr double STAR_INTERVAL_SECONDS = 0.18;
constexpr double FIRST_STAR_SECONDS = 0.25;
constexpr int FLAKE_COUNT = 84;
/// Of the rain's height, per second.
constexpr double SLOWEST_FALL = 0.09;
constexpr double FALL_SPREAD = 0.08;
constexpr double FADING_SHARE = 0.1;
constexpr double SWAY_POINTS = 7;
constexpr double TUMBLE_RADIANS_PER_SECOND = 2.2;
constexpr double EDGE_ON_SCALE = 0.35;

/// The multiples of an irrational number fill [0, 1) evenly, and leave the game's chance alone.
double spread(int index, double irrational) {
    // With the golden ratio, indexes 1, 2 and 3 give about 0.618, 0.236 and 0.854. Flakes use a
    // different irrational for place, phase and pace, so that the three do not move in step.
    return std::fmod(index * irrational, 1.0);
}

DisplayObjectPtr centredPicture(CLayoutComposer& composer, const std::string& element) {
    const auto picture = composer.getImageWithoutPooling(element);
    picture->centerPivot();
    picture->setPosition(composer.getArea(element).rectangle().center());
    return picture;
}

} // namespace

void Celebration::onCreate() {
    Sprite::onCreate();
    setName("Celebration");
    setTouchable(false);

    CLayoutComposer composer("Celebration", CResourceConstants::GROUP_POPUPS);
    mRays = addChild(centredPicture(composer, "popup_rays"));
    mRainArea = composer.getArea("area_rain").rectangle();
    addRain();
    // The order is the order of popping: the middle star comes last.
    for (const char* star : {"icon_crown_star$left", "icon_crown_star$right", "icon_crown_star$middle"}) {
        mStars.push_back(addChild(centredPicture(composer, star)));
        mStarScales.push_back(mStars.back()->scaleX());
    }

    addedToStage.connect(lifetime(), [this] {
        mTime = 0;
        // Posed before the first tick, so that a second showing does not begin with the last frame
        // of the first.
        pose();
        Engine::current().clock().add(*this);
    });
    removedFromStage.connect(lifetime(), [this] { Engine::current().clock().remove(*this); });
}

void Celebration::addRain() {
    const auto textures = CResourceMng::getInstance().getTextureList("flake_", CResourceConstants::GROUP_POPUPS);
    for (int i = 0; i < FLAKE_COUNT; ++i) {
        const auto picture = addChild(create<Image>(textures[i % textures.size()]));
        picture->centerPivot();
        mFlakes.push_back({picture, mRainArea.x + mRainArea.width * spread(i, std::numbers::phi),
                           spread(i, std::numbers::sqrt2), spread(i, std::numbers::sqrt3)});
    }
}

void Celebration::advanceTime(double seconds) {
    mTime += seconds;
    pose();
}

void Celebration::pose() {
    mRays->setRotation(mTime * RAYS_RADIANS_PER_SECOND);
    for (std::size_t i = 0; i < mStars.size(); ++i) {
        // Negative until the star's turn, which the clamp turns into the start of the pop. The
        // third star starts at 0.25 + 2 * 0.18 = 0.61 seconds and is at its own layout scale by
        // 1.06.
        const double age = mTime - FIRST_STAR_SECONDS - STAR_INTERVAL_SECONDS * static_cast<double>(i);
        mStars[i]->setScale(mStarScales[i] * ease(Easing::OUT_BACK, std::clamp(age / STAR_POP_SECONDS, 0.0, 1.0)));
    }
    for (const Flake& flake : mFlakes) {
        // A flake of pace 0.5 falls 0.13 of the height per second, about 7.7 seconds a pass, and
        // then wraps to the top.
        const double fall = std::fmod(flake.phase + mTime * (SLOWEST_FALL + FALL_SPREAD * flake.pace), 1.0);
        const double turn = 2 * std::numbers::pi * flake.pace + mTime * TUMBLE_RADIANS_PER_SECOND * (1 + flake.pace);
        flake.picture->setPosition(flake.x + SWAY_POINTS * std::sin(turn / 2), mRainArea.y + mRainArea.height * fall);
        flake.picture->setRotation(turn / 3);
        // The width follows the cosine as if the flake turned in depth. It never falls below 0.35,
        // so the flake does not vanish or mirror.
        flake.picture->setScaleX(std::lerp(EDGE_ON_SCALE, 1.0, std::abs(std::cos(turn))));
        // A fall of 0.05 or 0.95 gives 0.5. Reaching 0 at both ends hides the jump from bottom to
        // top.
        flake.picture->setAlpha(std::min(fall, 1 - fall) / FADING_SHARE);
    }
}

} // namespace vespry
