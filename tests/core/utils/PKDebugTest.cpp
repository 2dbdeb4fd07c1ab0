/*
 * Follows debug output from PKDebug to where it can be seen: the lineWritten() signal, the log,
 * and a console or popup on the stage. listen() collects the signal's lines as channel, bar and
 * text, while the driver looks at the stage. PKDebug reads the debug switch once, at its first
 * use, so a test that wants another value must set it before any other call.
 */
#include "core/utils/PKDebug.h"

#include "core/config/VelumarConfiguration.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CDebugMng.h"
#include "support/Driver.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::ElementsAre;

struct PKDebugTest : testing::Test {
    ~PKDebugTest() override { VelumarConfiguration::reset(); }

    // Fetching the signal already counts as first use of PKDebug and thereby fixes the debug
    // switch.
    void listen() {
        PKDebug::lineWritten().connect(driver.lifetime(), [this](std::string_view channel, std::string_view text) {
            lines.push_back(fmt::format("{}|{}", channel, text));
        });
    }

    // The stage size determines the console bounds that are expected below.
    Driver driver{{.width = 480, .height = 320}};
    LogCapture log;
    std::vector<std::string> lines;
};

TEST_F(PKDebugTest, StaysOffWhenTheSwitchWasOffAtFirstUse) {
    VelumarConfiguration::mDebug = false;
    listen();
    // Too late: listen() has already made PKDebug read the switch, so none of the following calls
    // leaves a line, a display object or a log entry.
    VelumarConfiguration::mDebug = true;
    PKDebug::startDebug();
    PKDebug::trace("line");
    PKDebug::toggle();
    PKDebug::debugPopupArray({"error"});
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_EQ(driver.stage().numChildren(), 0);
    EXPECT_EQ(log.text(), "");
}

TEST_F(PKDebugTest, SortsLinesAndTraceTasksIntoChannels) {
    listen();
    PKDebug::trace("plain");
    PKDebug::trace("bad", PKDebug::TYPE_ERROR);
    PKDebug::trace("later", PKDebug::TYPE_DORMANT);
    CMessageCenter center;
    // Turns TRACE notifications into lines of the form [name]: description. Without a "channel"
    // entry they go to Component; with one, to the channel it names.
    const auto manager = create<CDebugMng>();
    manager->setMessageCenter(&center);
    manager->init();
    const auto line = pooled();
    line->name = "Hud";
    line->description = "built";
    center.send(CNotificationTask::TRACE, line);
    line->set("channel", "Own");
    center.send(CNotificationTask::TRACE, line);
    // A trace without a type has an empty channel, so its line begins with the bar.
    EXPECT_THAT(lines,
                ElementsAre("|plain", "ERROR|bad", "Dormant|later", "Component|[Hud]: built", "Own|[Hud]: built"));
}

TEST_F(PKDebugTest, DumpsValuesThenMapsThenLists) {
    listen();
    // The order of the entries here differs from the expected one on purpose: the plain value x
    // comes out first, then the map, then the lists. An empty list prints as none[], while an
    // element is headed by its index and the list's length, as in some[0/1].
    PKDebug::traceChObject("c", ValueMap{{"none", ValueList{}},
                                         {"some", ValueList{ValueMap{{"z", true}}}},
                                         {"map", ValueMap{{"y", "t"}}},
                                         {"x", 1}});
    EXPECT_THAT(lines, ElementsAre("c|- x = 1", "c|+ map{}", "c|---- - y = t", "c|+ none[]", "c|+ some[0/1]",
                                   "c|---- - z = true"));
}

TEST_F(PKDebugTest, TheConsoleIsAStripOrTheWholeStage) {
    PKDebug::startDebug();
    // Written while the console is still closed, but shown once it opens.
    PKDebug::log("Flow", "state {}", 3);
    EXPECT_TRUE(log.contains("[Flow] state 3"));
    // Has no effect on a closed console: it does not open it, and the console later opens as a
    // strip all the same.
    PKDebug::toggleFullScreen();
    EXPECT_FALSE(driver.isShown("debugLines"));
    PKDebug::toggle();
    EXPECT_TRUE(driver.showsText("[Flow] state 3"));
    // The strip is 100 high and sits on the bottom edge: 220 + 100 = 320.
    EXPECT_EQ(driver.get("debugLines")->bounds(), (Rect{0, 220, 320, 100}));
    PKDebug::toggleFullScreen();
    EXPECT_EQ(driver.get("debugLines")->bounds(), (Rect{0, 0, 480, 320}));
}

TEST_F(PKDebugTest, OnePopupShowsUntilAKeyOrAClick) {
    PKDebug::startDebug();
    PKDebug::debugPopupArray({"first"});
    // A popup that arrives while another is up is dropped, not queued, so after the tap the next
    // one to appear is "second".
    PKDebug::debugPopupArray({"ignored"});
    EXPECT_THAT(driver.texts(), ElementsAre("first"));
    driver.tap(Point{1, 1});
    PKDebug::debugPopupArray({"second"});
    EXPECT_THAT(driver.texts(), ElementsAre("second"));
    driver.pressKey('A');
    EXPECT_FALSE(driver.isShown("debugPopup"));
}

} // namespace
} // namespace vespry
