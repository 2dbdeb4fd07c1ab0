/*
 * Draws each mark of the route twice at the same place, once waiting and once passed, and shows
 * progress by fading between the two. The constructor builds the marks and ends in `reset`; after
 * that `markPassed` turns over one stage at a time.
 */
#include "slots/minigames/parallax/MGParallaxProgress.h"

#include "core/display/layout/CLayoutComposer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "slots/minigames/MGUtils.h"

#include <string>

namespace vespry {
namespace {

constexpr Color WAITING_ARROW_COLOR = 0xA01900;
constexpr Color PASSED_ARROW_COLOR = 0x448800;
constexpr double WAITING_ICON_FADE_TIME = 0.1;
constexpr double PASSED_ARROW_FADE_TIME = 0.2;

} // namespace

MGParallaxProgress::MGParallaxProgress(CLayoutComposer& composer, Sprite& hud, int stageCount) : mStages(stageCount) {
    const auto add = [&](const std::string& area, const std::string& asset) {
        return hud.addChild(composer.getImageWithoutPooling(area, asset));
    };
    // The last stage has no arrow after it: seven stages get six, and the seventh keeps a null
    // `passedArrow`.
    for (int stage = 0; stage + 1 < stageCount; ++stage) {
        const std::string number = std::to_string(stage + 1);
        add("progress_stage_" + number, "progress_stage_0" + number)->setColor(WAITING_ARROW_COLOR);
        const auto arrow = mStages[stage].passedArrow = add("progress_stage_" + number, "progress_stage_0" + number);
        arrow->setName("passed_arrow_" + number);
        arrow->setColor(PASSED_ARROW_COLOR);
    }
    // A loop of its own, so that the icons lie above all the arrows.
    for (int stage = 0; stage < stageCount; ++stage) {
        const std::string number = std::to_string(stage + 1);
        Marks& marks = mStages[stage];
        marks.waitingIcon = add("icon_stage_" + number, "icon_stage_disabled");
        marks.passedIcon = add("icon_stage_" + number, "icon_stage");
        marks.passedIcon->setName("passed_icon_" + number);
        marks.passedIcon->centerPivot();
        // With its pivot in the middle, the passed icon covers the waiting one only if it is
        // placed at that one's centre.
        marks.passedIcon->setPosition(marks.waitingIcon->bounds().center());
    }
    reset();
}

void MGParallaxProgress::reset() {
    for (const Marks& marks : mStages) {
        marks.waitingIcon->setAlpha(1);
        marks.passedIcon->setAlpha(0);
        if (marks.passedArrow)
            marks.passedArrow->setAlpha(0);
    }
}

void MGParallaxProgress::markPassed(int stage) {
    // `at` throws for a stage outside 0 to stageCount - 1.
    const Marks& marks = mStages.at(stage);
    MGUtils::fadeOut(*marks.waitingIcon, WAITING_ICON_FADE_TIME);
    if (marks.passedArrow)
        MGUtils::fadeIn(*marks.passedArrow, PASSED_ARROW_FADE_TIME);
    MGUtils::animateProgressIcon(*marks.passedIcon);
}

} // namespace vespry
