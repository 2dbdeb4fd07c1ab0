/*
 * Replaces the zoom of the base class with a sideways slide: while the move tween runs, both item
 * layers of the current stage shift left by a fixed step, whatever the driver's scale, and the
 * foregrounds stay put.
 */
#include "slots/minigames/parallax/MGHorizontalParallax.h"

namespace vespry {
namespace {

constexpr int STAGE_LANDSCAPE_ITEMS[MGParallax::STAGE_COUNT][MGParallax::STAGE_ELEMENTS_COUNT] = {
    {1, 2, 3}, {4, 1, 2}, {2, 4, 3}, {4, 2, 1}, {1, 2, 3}, {4, 1, 2}, {3, 1, 4}};

/// Points an update.
constexpr double LAYERS_SPEED = 10;

} // namespace

void MGHorizontalParallax::onTweenMoveUpdate(const Sprite&) {
    for (const Depth depth : {FAR_ITEMS, NEAR_ITEMS}) {
        Sprite& layer = *mLayers[mCurrentStage][depth];
        layer.setX(layer.x() - LAYERS_SPEED);
    }
}

int MGHorizontalParallax::getStageAssetItem(int stage, int item) const {
    return STAGE_LANDSCAPE_ITEMS[stage][item];
}

} // namespace vespry
