/*
 * Shows a text over a black panel and refreshes it about twice a second from the frames counted
 * since the last refresh.
 */
#include "engine/display/StatsDisplay.h"

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

#include <fmt/format.h>

namespace vespry {

namespace {

constexpr double PANEL_WIDTH = 64;
constexpr double PANEL_HEIGHT = 28;
constexpr double FONT_SIZE = 10;
constexpr double REFRESH_SECONDS = 0.5;

} // namespace

StatsDisplay::StatsDisplay() {
    addChild(create<Quad>(PANEL_WIDTH, PANEL_HEIGHT, BLACK));
    mText = addChild(create<TextField>(PANEL_WIDTH, PANEL_HEIGHT, "", "", FONT_SIZE));
}

void StatsDisplay::countFrame(double seconds, int drawCalls) {
    mSeconds += seconds;
    ++mFrames;
    if (mSeconds >= REFRESH_SECONDS) {
        // The rate is an average: 30 frames in 0.5 seconds show 60 fps. The draw calls are those
        // of the latest frame alone.
        mText->setText(fmt::format("{:.0f} fps\n{} draws", mFrames / mSeconds, drawCalls));
        mSeconds = 0;
        mFrames = 0;
    }
}

} // namespace vespry
