#pragma once

#include "slots/minigames/parallax/MGParallax.h"

namespace vespry {

/// The journey seen from the side: the places slide away to the left, and each stage mixes different ones.
class MGHorizontalParallax final : public MGParallax {
protected:
    void onTweenMoveUpdate(const Sprite& driver) override;
    int getStageLandscape(int) const override { return 1; }
    int getStageAssetItem(int stage, int item) const override;
};

} // namespace vespry
