/*
 * Keeps the stage at least one point in size, holds the game's named events and answers each hit
 * test with some object.
 */
#include "engine/display/Stage.h"

#include <algorithm>

namespace vespry {

Stage::Stage(int width, int height) {
    setStageSize(width, height);
}

void Stage::setStageSize(int width, int height) {
    mStageWidth = std::max(width, 1);
    mStageHeight = std::max(height, 1);
}

// Created on first request; a map's references stay valid as more are added.
Signal<>& Stage::event(std::string_view name) {
    return mEvents[std::string(name)];
}

DisplayObject* Stage::hitTest(Point local) {
    const Rect area{0, 0, static_cast<double>(mStageWidth), static_cast<double>(mStageHeight)};
    DisplayObject* hit = area.contains(local) ? Sprite::hitTest(local) : nullptr;
    return hit ? hit : this;
}

} // namespace vespry
