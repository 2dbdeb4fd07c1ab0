/*
 * Checks what the machine's screen adds around the reels: controls, minigame, tutorial, offers
 * after free spins and background particles. Each test swaps factories or rules in
 * `beforeEntering`, since the screen is built from them on entry. Results are read from journals,
 * recorded tasks and the display tree.
 */
#include "ScriptedMachine.h"
#include "slots/flow/Factories.h"
#include "slots/flow/ITutorial.h"
#include "support/game/LoadedRules.h"

#include <gmock/gmock.h>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::Contains;

// Writes one letter for each call, so that a single string shows the order of a tutorial's life.
// The string belongs to the test and must outlive the game.
class JournalTutorial : public ITutorial {
public:
    JournalTutorial(std::string name, std::string& journal) : mName(std::move(name)), mJournal(journal) {}

    void setMessageCenter(CMessageCenter*) override { mJournal += "c"; }
    void load() override { mJournal += "l"; }
    // Repeated updates leave a single "u", which keeps the journal independent of the number of
    // frames.
    void update(int) override { mJournal += mJournal.ends_with("u") ? "" : "u"; }
    std::string getName() const override { return mName; }
    void sendTrackingNotification(const std::string&) override {}
    void destroy() override { mJournal += "d"; }

private:
    std::string mName;
    std::string& mJournal;
};

TEST(SlotsMachineScreen, HostsTheControlsTheMinigameAndANewPlayersTutorial) {
    std::string tutorial;
    ScriptedMachine game({.beforeEntering = [&](ScriptedMachine& lobby) {
        Factories& factories = Factories::getInstance();
        factories.screens.SLOTS_UI_SINGLE_PLAYER = [&](const std::string& sku) {
            return create<StubComponent>("ui" + sku, &lobby.journal);
        };
        for (const char* type : {"parallax", "narrative"})
            factories.minigames.set(type, [&, type] { return create<StubComponent>(type, &lobby.journal); });
        factories.tutorialRunner = [&](const std::string& group) {
            return std::make_shared<JournalTutorial>(group, tutorial);
        };
        lobby.player().mTutorialComplete = false;
    }});
    game.step(2);
    EXPECT_THAT(game.journal, Contains("ui000.update"));
    EXPECT_THAT(game.journal, Contains("narrative.update"));
    EXPECT_THAT(game.journal, testing::Not(Contains("parallax.init")));
    EXPECT_EQ(game.tasks().last(PLAY_MUSIC)["group"].toText(), "magic_land_music");

    game.send(FLOW_GO_TO_MACHINE, {{"sku", "002"}});
    game.waitForState(SlotsFlow::STATE_MENU);
    // Created, loaded, updated and destroyed, in that order; leaving for another machine is what
    // ends the tutorial.
    EXPECT_EQ(tutorial, "clud");
    EXPECT_THAT(game.player().mTutorialCompletedGroups, Contains("tutorial_sp"));
    EXPECT_FALSE(game.isShown("MACHINE"));
}

TEST(SlotsMachineScreen, WinningFreeSpinsOfferAShareAndOnceASilentRating) {
    std::vector<CMessageCenter*> ratingCenters;
    ScriptedMachine game({.beforeEntering = [&](ScriptedMachine&) {
        Factories& factories = Factories::getInstance();
        // `make` copies the old factory before the assignment replaces it; calling
        // `factories.rateUsPopup` from inside would recurse without end.
        factories.rateUsPopup = [&, make = factories.rateUsPopup](CMessageCenter* center) {
            ratingCenters.push_back(center);
            return make(center);
        };
    }});
    // The win of 0 offers nothing, so three series give two shares, and the rating comes with just
    // one of them.
    for (const int win : {0, 300, 300})
        game.send(FREE_SPIN_END, {{"winAmount", win}});
    EXPECT_EQ(game.tasks().count(LAUNCH_FEED_POPUP), 2);
    EXPECT_EQ(game.tasks().last(LAUNCH_FEED_POPUP)["callback"].toText(), "shareFreeSpins");
    EXPECT_EQ(game.tasks().count(ENQUEUE_POPUP), 1);
    // Its button makes no click and reports no press.
    EXPECT_THAT(ratingCenters, testing::ElementsAre(nullptr));
}

TEST(SlotsMachineScreen, ParticlesKeepToTheirAnchorOnAWideStage) {
    // The stage is 568 points wide, so its corner is 44 to the left of the master area.
    const std::pair<int, Point> anchors[] = {
        {CLayerMng::TOP_RIGHT, {436, 0}}, {CLayerMng::LEFT, {-44, 160}}, {CLayerMng::BOTTOM_RIGHT, {480, 320}}};
    for (const auto& entry : anchors) {
        const int anchor = entry.first;
        const Point place = entry.second;
        ScriptedMachine game({.beforeEntering = [anchor](ScriptedMachine&) {
            // The rule is changed in the lobby, and each anchor gets a game of its own, because
            // the position is taken when the machine is entered.
            LoadedRules::change("machineDefinitions", "000", "PSBackgroundPos=\"" + std::to_string(anchor) + "\"");
        }});
        EXPECT_EQ(game.get("ps_background")->position(), place) << anchor;
    }
}

} // namespace
} // namespace vespry
