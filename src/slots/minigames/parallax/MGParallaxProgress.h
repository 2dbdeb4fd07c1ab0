#pragma once

#include <memory>
#include <vector>

namespace vespry {

class CLayoutComposer;
class Image;
class Sprite;

/// The parallax game's route on its HUD: an icon for each stage with arrows between, which light up as stages are won.
class MGParallaxProgress {
public:
    /// Adds the arrows, and then the icons, to `hud`.
    MGParallaxProgress(CLayoutComposer& composer, Sprite& hud, int stageCount);

    void reset();
    /// Stages count from 0.
    void markPassed(int stage);

private:
    struct Marks {
        std::shared_ptr<Image> waitingIcon;
        std::shared_ptr<Image> passedIcon;
        /// Null for the last stage.
        std::shared_ptr<Image> passedArrow;
    };

    std::vector<Marks> mStages;
};

} // namespace vespry
