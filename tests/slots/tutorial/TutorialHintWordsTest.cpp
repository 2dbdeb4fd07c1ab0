/*
 * Opens the tutorial's hints one after another in a running game and fails on a popup for which
 * shortLastLines returns any text. The steps come from the rules once the lobby is up, and the
 * actions that open a notification are picked out of them. Each hint is sent, awaited, measured
 * and closed before the next.
 */
#include "core/definitions/CRulesFacade.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopup.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/rules/TutorialStepDefinitionMng.h"
#include "slots/tutorial/TutorialActions.h"
#include "slots/tutorial/TutorialEntry.h"
#include "support/LabelRows.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "support/game/Screens.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace vespry {
namespace {

using namespace CNotificationTask;

class TutorialHintWords : public testing::TestWithParam<std::tuple<const char*, Screen>> {};

// Each hint is opened as its step opens it, in its box at its place, and read as the player reads it.
TEST_P(TutorialHintWords, NoHintEndsWithAWordLeftAloneOnItsLine) {
    const auto& [language, screen] = GetParam();
    GameDriver game(
        {.width = screen.width, .height = screen.height, .language = language, .prepare = LobbyWalk::withoutGreetings});
    game.enterLobby();
    const auto* steps = dynamic_cast<const TutorialStepDefinitionMng*>(
        CRulesFacade::getInstance().getByName(SlotsComponentName::TUTORIAL_DEF_MNG));
    ASSERT_NE(steps, nullptr);
    int hints = 0;
    for (const std::string group : {"tutorial_sp", "tutorial_lobby", "tutorial_lobby_2"}) {
        for (const auto& step : steps->getDefs({group})) {
            for (const std::string& entry : step->getActions()) {
                if (TutorialEntry::nameOf(entry) != INGAME_NOTIFICATION_OPEN.name())
                    continue;
                // The action fills the request from its entry and the test sends it, so a hint
                // appears without its step's conditions having to be met.
                const TutorialActionOpenNotification action(INGAME_NOTIFICATION_OPEN, entry);
                const auto request = pooled<CNotificationData>();
                action.doAction(*request);
                game.send(INGAME_NOTIFICATION_OPEN, request);
                ASSERT_TRUE(game.waitUntil(
                    [&] {
                        const auto hint = game.find<CPopup>("IngameNotification");
                        return hint && hint->getState() == CPopup::STATE_OPENED;
                    },
                    3))
                    << entry;
                EXPECT_EQ(shortLastLines(*game.get("IngameNotification")), "") << entry;
                game.send(INGAME_NOTIFICATION_CLOSE_ALL);
                // The hints share this popup name. Were the last one still open, the next wait
                // would be met at once and the old words measured under the new entry.
                EXPECT_TRUE(game.waitUntil([&] { return !game.isShown("IngameNotification"); }, 3));
                ++hints;
            }
        }
    }
    // Without a single matching action the loops check nothing, and the test would pass empty.
    EXPECT_GT(hints, 0);
}

INSTANTIATE_TEST_SUITE_P(EachLanguageAndScreen, TutorialHintWords,
                         testing::Combine(testing::Values("en", "es", "fr", "it", "de", "pt"),
                                          testing::ValuesIn(Screens::ALL)),
                         [](const auto& info) {
                             // For example, fr at 1280 by 800 gives fr_1280x800; gtest needs these
                             // names unique and made of letters, digits and underscores.
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param).width) + "x" +
                                    std::to_string(std::get<1>(info.param).height);
                         });

} // namespace
} // namespace vespry
