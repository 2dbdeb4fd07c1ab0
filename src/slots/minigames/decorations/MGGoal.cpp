/*
 * Assembles the goal, its two posts and the masks around them, and moves them into place. The
 * constructor records for each moving part where it rests and how far to the side it begins.
 * `start` slides them all from those records, and the goal's arrival sets off the coins.
 */
#include "slots/minigames/decorations/MGGoal.h"

#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "slots/minigames/MGUtils.h"

namespace vespry {
namespace {

// Masks reach this far over the posts, so that no gap shows at the seam.
constexpr double MASK_OVERLAP = 2;
/// Of the goal's width.
constexpr double GOAL_TRAVEL = 1.0 / 6;
// 2.5 seconds: the goal arrives half a second after the posts.
constexpr double GOAL_ARRIVAL_TIME = MGGoal::GOAL_ENTER_ANIM_TIME + 0.5;

} // namespace

MGGoal::MGGoal(CLayoutComposer& composer, const std::string& animAreaName, Color background, const std::string& skin)
    : MGDecoration(composer.getArea(animAreaName), CHANGE_PROGRESS_LENGTH) {
    const auto addImage = [&](const std::string& name, const std::string& asset) {
        return mContainer->addChild(composer.getImageWithoutPooling(name, asset, skin));
    };
    const auto addMask = [&](double x, double width, double height) {
        const auto mask = mContainer->addChild(create<Quad>(width, height, background));
        mask->setX(x);
        return mask;
    };
    // The goal goes in first, so the posts and then the masks are drawn over it.
    const auto goal = addImage("goal", "goal");
    const auto leftPost = addImage("foreground_goal_01", "foreground_goal");
    const auto rightPost = addImage("foreground_goal_02", "foreground_goal");

    const CLayerMng& layers = CLayerMng::getInstance();
    const double maskWidth = layers.getStageWidth() / 2;
    // The mask's right edge ends just inside the post. With the post at 300 and a mask 480 wide, x
    // is -178 and the edge lies at 302.
    const auto leftMask = addMask(leftPost->bounds().x + MASK_OVERLAP - maskWidth, maskWidth, layers.getHeight());
    const auto rightMask = addMask(rightPost->bounds().right() - MASK_OVERLAP, maskWidth, layers.getHeight());
    // Covers the strip above the posts. It takes no part in the sliding.
    addMask(0, layers.getWidth(), rightPost->y());
    mContainer->addChild(mFountain)->setPosition(MGUtils::centerOf(*getAnimArea()));

    const auto slider = [](DisplayObjectPtr object, double offset) {
        return Slider{object, object->position(), offset};
    };
    // A goal 600 wide starts 100 to the right of its place.
    mGoal = slider(goal, goal->width() * GOAL_TRAVEL);
    // The left post starts half its width to the right and the right post half its width to the
    // left, so they begin close together and part. Each mask has the offset of its post and the
    // same duration, which keeps the seam closed on the way.
    mSurroundings = {slider(leftPost, leftPost->width() / 2), slider(leftMask, leftPost->width() / 2),
                     slider(rightPost, -rightPost->width() / 2), slider(rightMask, -rightPost->width() / 2)};
}

void MGGoal::start(double duration) {
    show();
    // The coins hang on the goal's tween and not the container's. A `duration` of 6 leaves them
    // 3.5 seconds.
    slideIn(mGoal, GOAL_ARRIVAL_TIME).onComplete(mContainer->lifetime(), [this, duration] {
        endProgress(duration - GOAL_ARRIVAL_TIME);
    });
    for (const Slider& slider : mSurroundings)
        slideIn(slider, GOAL_ENTER_ANIM_TIME);
}

void MGGoal::stop(bool animated) {
    // Or its arrival would start the fountain again.
    Engine::current().clock().removeTweens(*mGoal.object);
    MGDecoration::stop(animated);
}

Tween& MGGoal::slideIn(const Slider& slider, double seconds) {
    // The start is worked out from the recorded place and not from where the object is now, so a
    // slide that was cut short can be run again.
    const auto [x, y] = slider.place;
    return MGUtils::translateTo(*slider.object, x + slider.offset, y, x, y, seconds);
}

} // namespace vespry
