/*
 * Opens a long row of popups in six languages, checks that their texts are filled in and fit, and
 * saves a picture of each. The test body puts the profile and the settings into the state a popup
 * needs, and show() takes the popup from opening to destruction. One game serves the whole row, so
 * state carries over from popup to popup and the order matters: lobby popups first, then the
 * waiting bonus, then those shown inside a machine.
 */
#include "PopupGame.h"
#include "base/Xml.h"
#include "core/config/Config.h"
#include "core/customizer/PKCustomizerPopupDef.h"
#include "core/definitions/CRulesFacade.h"
#include "engine/text/TextField.h"
#include "slots/flow/Factories.h"
#include "slots/popups/rewards/PopupJackpot.h"
#include "slots/popups/rewards/PopupTutorialMoreMachines.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/LabelRows.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>
#include <string>

namespace vespry {

namespace {

/// Saves build/shots/gallery_<language>_<popup>.png.
class PopupGallery : public testing::TestWithParam<const char*> {
protected:
    // The name ends up in the file name, so two calls with the same name in one language would
    // overwrite each other's picture.
    void show(const std::string& name, const std::shared_ptr<CPopup>& popup) {
        SCOPED_TRACE(name);
        mGame.open(popup);
        mGame.wait(1);
        // A failure here leaves show() alone: the picture, the closing and the destroying are
        // skipped, and the test goes on with the next popup.
        ASSERT_EQ(popup->getState(), CPopup::STATE_OPENED);
        // Catches placeholders that were not replaced, such as %U or %0, and a leftover TID. The
        // texts are asked of the game, not of the popup alone.
        EXPECT_THAT(mGame.texts(), testing::Each(testing::Not(testing::ContainsRegex("%[U0-9]|TID"))));
        // Both helpers answer with a string that is empty when all is well, so a failure prints
        // the rows they found.
        EXPECT_EQ(squeezedRows(*popup), "");
        EXPECT_EQ(shortLastLines(*popup), "");
        mGame.saveScreenshot(std::string("gallery_") + GetParam() + "_" + name);
        popup->onClose();
        // The closing effect has to run out before the popup is destroyed and the next one is
        // opened.
        mGame.wait(PopupGame::EFFECT_SECONDS);
        popup->destroy();
    }

    PopupGame mGame{{.language = GetParam(), .level = 2, .editPlayer = [](server::Player& player) {
                         player.bonusCollectedAt.reset();
                     }}};
};

TEST_P(PopupGallery, EveryPopupOpensWithItsTextsFilledIn) {
    // German plays with a social account and the other languages as a guest, so both variants of
    // the popups get their pictures.
    LobbyWalk::logIn(mGame, GetParam() == std::string("de") ? LobbyWalk::Account::SOCIAL : LobbyWalk::Account::GUEST);
    const Factories& factories = Factories::getInstance();
    CMessageCenter* center = &mGame.messageCenter();
    // The waiting bonus opens its own popup after the login; it has to be out of the way before
    // the row begins.
    mGame.awaitOpen("PopupDailyBonus");
    mGame.get<CPopup>("PopupDailyBonus")->onClose();
    mGame.wait(1);

    show("bonus", factories.dailyBonusPopup(center));
    show("bonus_simple", factories.dailyBonusSimplePopup(center));
    show("preferences", factories.preferencesPopup(center, CPopup::LAYOUT_FULLSCREEN));
    show("level_up", factories.levelUpPopup(center));
    // The machine's name is part of the text, so each machine that a level unlocks breaks it somewhere else.
    for (const char* sku : {"000", "001", "002", "003", "004", "005", "006", "007"}) {
        // The factory gets no machine as an argument, so the choice must be in the profile before
        // the popup is created.
        mGame.player().setLobbySelectedMachine(findDef<MachineDefinition>(sku));
        show(std::string("unlocked_") + sku, factories.machineUnlockedPopup(center));
    }
    // Created directly instead of through the factories, which is why build() is called here.
    const auto moreMachines = create<PopupTutorialMoreMachines>();
    moreMachines->build();
    show("more_machines", moreMachines);
    show("hot_jackpot", factories.hotJackpotPopup(center, "004", 12847500));
    show("rate_us", factories.rateUsPopup(center));
    show("merge",
         factories.mergeAccountsPopup(
             center, ValueList{ValueMap{{"coins", 1250000}, {"powUps", ValueMap{{"powerup_01", 4}}}, {"exp", 38200}},
                               ValueMap{{"coins", 30000}, {"powUps", ValueMap{}}, {"exp", 1500}}}));
    // The picture comes from the local server, so the popup's image needs no outside network.
    const std::string welcome =
        R"(<content title="Weekend special" text="Twice the coins in every pack, until Sunday!" img=")" +
        mGame.localServer().baseUrl() +
        R"(social/graph/1/picture"><actionButton label="Shop"/><actionButton label="Play"/><actionButton label="Later"/></content>)";
    show("welcome", factories.customizerPopup(center, create<PKCustomizerPopupDef>(Xml::parse(welcome, "welcome"))));

    // Counts as a collect of 0 coins, which sets the bonus waiting again. The flag below is
    // static, so turning it off must come after the first bonus picture.
    mGame.send(SlotsNotificationTask::PROFILE_COLLECT_BONUS_COLLECT, {{"collectedAmount", 0}});
    Config::FLAG_USE_LIKE_BUTTON = false;
    show("bonus_waiting", factories.dailyBonusPopup(center));

    mGame.enterMachine("000");
    show("reminder", factories.dailyBonusReminderPopup(center));
    show("free_spins", factories.freeSpinsPopup(center, "magic_land", "figure_10", 5, 15));
    // The factory's result has to be cast to reach setAmount(), and the amount must be set before
    // the texts are checked.
    const auto jackpot = std::dynamic_pointer_cast<PopupJackpot>(factories.jackpotPopup(center));
    jackpot->setAmount(2847500);
    show("jackpot", jackpot);
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupGallery, testing::Values("en", "es", "fr", "it", "de", "pt"));

} // namespace

} // namespace vespry
