#include "core/popup/CPopup.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "slots/flow/Factories.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/LabelRows.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace vespry {
namespace {

/// Whether a shown text is one of the language's texts, with any arguments filled in.
class TextTable {
public:
    TextTable() {
        static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
        static const std::regex argument(R"(%U?[0-9]*)");
        for (const std::string& text : CTextMng::getInstance().getTextsByTidPrefix("TID_")) {
            const std::string escaped = std::regex_replace(text, special, R"(\$&)");
            mTexts.emplace_back(std::regex_replace(escaped, argument, ".+"));
        }
    }

    bool has(const std::string& shown) const {
        return std::ranges::any_of(mTexts, [&](const std::regex& text) { return std::regex_match(shown, text); });
    }

private:
    std::vector<std::regex> mTexts;
};

/// The words that the visible text fields under a screen's canvas show, by their names, that are none of the
/// language's texts. Figures, also shortened ones such as "2.10M", are left out.
std::string strayWords(const DisplayObject& root, const TextTable& texts) {
    std::string stray;
    const auto visit = [&](const auto& self, const DisplayObject& object) -> void {
        if (!object.visible())
            return;
        if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            const std::string& shown = field->text();
            if (!isFigure(shown) && std::ranges::any_of(shown, [](unsigned char c) { return std::isalpha(c); }) &&
                !texts.has(shown))
                stray += object.name() + "=\"" + shown + "\" ";
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children())
                self(self, *child);
        }
    };
    visit(visit, root);
    return stray;
}

class ScreenTexts : public testing::TestWithParam<const char*> {};

TEST_P(ScreenTexts, TheHudsAndControlsShowOnlyTheLanguagesTexts) {
    GameDriver game({.language = GetParam(), .level = 12});
    game.enterLobby();
    game.wait(1);
    TextTable texts;
    EXPECT_EQ(strayWords(*game.get("hud_bar"), texts), "") << "lobby";

    game.enterMachine("000");
    game.wait(1);
    EXPECT_EQ(strayWords(*game.get("hud_bar"), texts), "") << "machine";
    EXPECT_EQ(strayWords(*game.get("CONTROLS"), texts), "") << "controls";
    // A word drawn into a picture escapes the walk above, so the controls that bear one show it as a text.
    for (const char* control : {"lever_spin", "btn_pays", "btn_max_bet"})
        EXPECT_TRUE(texts.has(game.text(control))) << control;
    game.saveScreenshot(std::string("hud_machine_") + GetParam());

    // The real-money HUD, which only a build with that service switched on shows.
    game.enterLobby();
    Factories& factories = Factories::getInstance();
    factories.screens.HUD_SP = factories.screens.HUD_SP_BETABLE;
    CResourceMng::getInstance().load(ResourceConstants::GROUP_COMMON_MACHINE_BETABLE);
    game.enterMachine("000");
    game.wait(1);
    EXPECT_EQ(strayWords(*game.get("hud_bar"), texts), "") << "real money";
    game.saveScreenshot(std::string("hud_real_money_") + GetParam());
}

/// Shows the player's screens that bear labels one after the other, from the login to the pay table, and hands each
/// to `check` with its name.
void walkLabelledScreens(GameDriver& game, const std::function<void(const DisplayObject&, const std::string&)>& check) {
    LobbyWalk::waitForLoginButtons(game);
    check(game.stage(), "login");
    LobbyWalk::logIn(game);
    game.wait(1);
    check(game.stage(), "lobby");

    const auto popup = [&](const char* button, const char* name, std::initializer_list<const char*> tabs) {
        game.tap(button);
        game.wait(1);
        const auto shown = game.get<CPopup>(name);
        check(*shown, name);
        for (const char* tab : tabs) {
            game.tap(tab);
            game.wait(1);
            check(*shown, std::string(name) + "_" + tab);
        }
        shown->onClose();
        game.wait(1);
    };
    popup("btn_preferences", "PopupPreferences", {});
    popup("btn_profile", "PopupProfile", {});
    popup("btn_social", "SocialConnect", {});
    popup("btn_shop_compact", "PopupShop", {"tab_0", "tab_1", "tab_2"});
    game.send(SlotsNotificationTask::OPEN_POWERUP_INFO);
    game.wait(1);
    // The list of power-ups is a popup of the HUD's own, without a name.
    DisplayObject* info = game.get("item_powerup_01").get();
    while (dynamic_cast<CPopup*>(info) == nullptr)
        info = info->parent();
    check(*info, "powerups");
    dynamic_cast<CPopup*>(info)->onClose();
    game.wait(1);

    game.enterMachine("002");
    game.wait(1);
    check(game.stage(), "machine");
    game.tap("btn_pays");
    game.wait(1);
    for (const char* page : {"symbols", "lines", "bonus"}) {
        check(*game.get("PopupPayTable"), std::string("pays_") + page);
        game.tap("btn_next");
        game.wait(1);
    }
}

TEST_P(ScreenTexts, NoLabelOfARowOrBarIsSqueezedMuchMoreThanTheOthers) {
    GameDriver game({.language = GetParam(), .level = 12, .prepare = LobbyWalk::withoutGreetings});
    walkLabelledScreens(game, [&](const DisplayObject& root, const std::string& screen) {
        EXPECT_EQ(squeezedRows(root), "") << screen;
        game.saveScreenshot("labels_" + screen + "_" + GetParam());
    });
}

TEST_P(ScreenTexts, EveryLabelFitsAtItsSizeWithRoomInsideItsButton) {
    GameDriver game({.language = GetParam(), .level = 12, .prepare = LobbyWalk::withoutGreetings});
    walkLabelledScreens(game, [&](const DisplayObject& root, const std::string& screen) {
        EXPECT_EQ(crampedLabels(root), "") << screen;
    });
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, ScreenTexts, testing::Values("en", "es", "fr", "it", "de", "pt"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace vespry
