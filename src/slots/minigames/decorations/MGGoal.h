#pragma once

#include "base/Geometry.h"
#include "engine/render/Color.h"
#include "slots/minigames/decorations/MGDecoration.h"

#include <vector>

namespace vespry {

class CLayoutComposer;
class DisplayObject;
class Tween;

/// The end of a journey: two posts part, and the goal slides into view between them. Masks in the colour of the
/// machine's background hide what lies outside the posts.
class MGGoal final : public MGDecoration {
public:
    static constexpr double CHANGE_PROGRESS_LENGTH = 0.5;
    static constexpr double GOAL_ENTER_ANIM_TIME = 2;

    MGGoal(CLayoutComposer& composer, const std::string& animAreaName, Color background, const std::string& skin);

    /// The fountain runs for what is left of `duration` when the goal has arrived.
    void start(double duration = 0) override;
    void stop(bool animated = true) override;
    void setProgress(int) override {}

private:
    /// A part that comes to its place from the side.
    struct Slider {
        std::shared_ptr<DisplayObject> object;
        Point place;
        double offset;
    };

    static Tween& slideIn(const Slider& slider, double seconds);

    Slider mGoal;
    std::vector<Slider> mSurroundings;
};

} // namespace vespry
