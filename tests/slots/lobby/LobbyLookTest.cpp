/*
 * Walks one game through its entry screens in several window sizes and languages, taking a picture
 * of each and checking that texts are large enough and that controls are whole and can be tapped.
 * look() does these checks for one screen, and the test moves the game from screen to screen
 * between its calls. The order follows a player's way in: the offline choice, login, loading, the
 * lobby with its popups, and last a machine's loading screen.
 */
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/UIConstants.h"
#include "slots/lobby/LobbyGame.h"
#include "slots/popups/PopupSocialConnect.h"
#include "support/WindowEdges.h"
#include "texts/common.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::IsEmpty;

struct Display {
    int width;
    int height;
    const char* language;
};

/// Walks through every entry screen, and leaves their pictures in build/shots.
class LobbyLook : public testing::TestWithParam<Display> {
protected:
    // Clearing the time of the last bonus gives a lobby where the bonus was not collected before,
    // and leaving out the greetings keeps popups from covering the controls.
    static GameOptions options(bool offline) {
        return {.width = GetParam().width,
                .height = GetParam().height,
                .language = GetParam().language,
                .offline = offline,
                .editPlayer = [](server::Player& player) { player.bonusCollectedAt.reset(); },
                .prepare = LobbyWalk::withoutGreetings};
    }

    // Goes down the display tree and stops at a hidden object, so texts inside a hidden parent are
    // not judged.
    static void expectReadableText(const DisplayObject& object) {
        constexpr double SMALLEST_SIZE = 9;
        if (!object.visible())
            return;
        if (const auto* text = dynamic_cast<const TextField*>(&object)) {
            // The limit is the smaller of 9 and the field's own size: a text set at 20 may be
            // shrunk to 9, while one set at 8 passes only if it is not shrunk at all.
            EXPECT_GE(text->drawnFontSize(), std::min(SMALLEST_SIZE, text->fontSize())) << text->text();
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children())
                expectReadableText(*child);
        }
    }

    /// Nothing that can be touched or read leaves the window, and the controls named can be tapped.
    static void look(GameDriver& game, const std::string& name, std::initializer_list<const char*> controls) {
        game.saveScreenshot("entry_" + std::to_string(GetParam().width) + "_" + name);
        expectReadableText(game.stage());
        // The collect cauldron is the one element allowed to be cut by the window's edge.
        EXPECT_THAT(WindowEdges::cut(game, {UIConstants::LOBBY_CAULDRON_COLLECT}), IsEmpty()) << name;
        const Rect screen{0, 0, double(game.stage().stageWidth()), double(game.stage().stageHeight())};
        for (const char* control : controls) {
            const Rect bounds = game.get(control)->boundsIn(nullptr);
            // Both opposite corners must lie on the stage. Being inside is not enough, so the tap
            // is checked separately: a whole control may still be covered by another.
            EXPECT_TRUE(screen.contains(bounds.topLeft()) && screen.contains({bounds.right(), bounds.bottom()}))
                << control;
            EXPECT_TRUE(game.canTap(control)) << control;
        }
    }
};

// The offline game lives in its own block, so it is destroyed before the online one is created.
TEST_P(LobbyLook, ControlsAreWholeAndTextsReadable) {
    {
        GameDriver game(options(true));
        game.waitForState(SlotsFlow::STATE_CHOOSE_GAME_MODE);
        look(game, "choice", {"play_for_fun", "play_for_real"});
    }
    GameDriver game(options(false));
    LobbyWalk::waitForLoginButtons(game);
    look(game, "login", {"btn_large_skip", "btn_large_facebook"});
    // The way in for the social account must not read as a pager's Next.
    EXPECT_NE(game.text("btn_large_facebook"), CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_NEXT));
    game.tap("btn_large_skip");
    game.waitFor(SlotsComponentName::LOADING_SCREEN);
    // With no controls named, the text sizes and the window's edges are still checked.
    look(game, "loading", {});
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(1);
    look(game, "lobby", {"btn_play", "btn_common", "002"});
    EXPECT_TRUE(game.isShown(UIConstants::LOBBY_CAULDRON_COLLECT));

    game.send(PURCHASE_USER_NOT_ENOUGH_COINS);
    game.wait(1);
    look(game, "warning", {"btn_large", "btn_close"});
    game.tap("btn_close");
    game.wait(1);

    game.controls().heatJackpot("006");
    const auto card = game.get<MachineContainer>("006");
    // The heat starts on the server and reaches the card later, so the picture has to wait for it;
    // it then shows a card that is locked and hot at once.
    ASSERT_TRUE(game.waitUntil([&] { return card->isHot(); }));
    LobbyWalk::turnTo(game, "006");
    look(game, "locked", {"btn_unlock", "btn_common"});
    // The offer and the collect button share the bottom of the screen.
    const Rect bubble = game.get("unlock_offer")->boundsIn(nullptr);
    EXPECT_TRUE(bubble.intersection(game.get("btn_common")->boundsIn(nullptr)).empty());
    // Nor does its character hide what the cards beside say.
    const Rect character = game.get("character_blocked")->boundsIn(nullptr);
    for (const auto& label : game.findAll("text_level")) {
        // The label of 006 itself is left out, as only the cards beside it are in question.
        if (label->parent() != card.get()) {
            EXPECT_TRUE(character.intersection(label->boundsIn(nullptr)).empty()) << label->parent()->name();
        }
    }

    const auto invitation = create<PopupSocialConnect>();
    // Made by hand instead of by the lobby, so it has to be built before it can be centred, and
    // centred before it is queued.
    invitation->build();
    invitation->centerOnScreen();
    invitation->enqueue(game);
    game.wait(1);
    look(game, "connect", {"btn_fb_connect", "btn_large_skip"});
    game.tap("btn_large_skip");
    game.send(SCREEN_LOCK_SHOW);
    game.wait(1);
    look(game, "lock", {});
    game.send(SCREEN_LOCK_HIDE);
    game.wait(1);

    LobbyWalk::turnTo(game, "000");
    game.tap("btn_play");
    // Waits for a part of the machine's loading screen, so the picture is taken during loading and
    // not after it.
    game.waitFor("LoadingScreen/magic_land");
    look(game, "loading_machine", {});
}

// The language is the name of each case, so every entry needs a language of its own; a second "en"
// would give a duplicate test name.
INSTANTIATE_TEST_SUITE_P(, LobbyLook,
                         testing::Values(Display{1136, 640, "en"}, Display{960, 640, "de"}, Display{1024, 768, "fr"},
                                         Display{1680, 720, "es"}),
                         [](const auto& display) { return display.param.language; });

} // namespace
} // namespace vespry
