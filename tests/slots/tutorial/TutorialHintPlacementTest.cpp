#include "core/popup/CPopup.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/lobby/MachineContainer.h"
#include "support/TempDirectory.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "support/game/NewPlayer.h"
#include "support/game/Screens.h"
#include "texts/tutorial.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace TextIDs;

/// What a hint must leave in sight: the controls it rings or names, and the things its words point at.
struct Hint {
    const int& body;
    std::vector<const char*> shows;
    /// The hints of a machine leave its HUD and logo in sight too, unless no place on every screen can.
    bool overHud = false;
    /// A hint in the lobby leaves every word of the cards readable, unless no place on every screen can.
    bool overCards = false;
};

const char* const CIRCLE = "tutorial_circle";
const char* const WIN_AMOUNT = "win_value";
/// Long enough for one to come in its turn and to grow to its size.
constexpr double HINT_SECONDS = 3;

const std::vector<Hint> HINTS{
    {TID_VESPRY_TUTORIAL_LOBBY_POPUP_BODY, {"btn_play", CIRCLE}},
    // Its place is the one the step files have always given the first machine hint.
    {TID_VESPRY_TUTORIAL_LETS_WIN_POPUP_BODY, {"lever_spin"}, true},
    // The squares and the amount fill the middle from the top row to the bottom one: only the HUD is left, and of it
    // the balance, which counts the win in while this hint is open, stays in sight.
    {TID_VESPRY_TUTORIAL_WIN_POPUP_BODY, {"tutorial_square", "win_value", "hudCoinsBalance"}, true},
    {TID_VESPRY_TUTORIAL_SPIN_AGAIN_POPUP_BODY, {"lever_spin", CIRCLE}},
    {TID_VESPRY_TUTORIAL_LINES_POPUP_BODY, {"line_10", CIRCLE}},
    {TID_VESPRY_TUTORIAL_PAYS_POPUP_BODY, {"btn_pays", CIRCLE}},
    {TID_VESPRY_TUTORIAL_POWERUP_POPUP_BODY, {"btn_powerup", CIRCLE}},
    {TID_VESPRY_TUTORIAL_MAX_BET_POPUP_BODY, {"btn_max_bet", CIRCLE, "FeedbackArea1"}},
    {TID_VESPRY_TUTORIAL_BONUS_POPUP_BODY, {"lever_spin", CIRCLE, "FeedbackArea1"}},
    {TID_VESPRY_TUTORIAL_LAST_SPIN_POPUP_BODY, {"hudCoinsBalance", "lever_spin", CIRCLE}},
    {TID_VESPRY_TUTORIAL_DONE_POPUP_BODY, {"MACHINE/logo"}},
    // The finger sweeps the middle of the cards, and their jackpots fill the strip above it.
    {.body = TID_VESPRY_TUTORIAL_SCROLL_POPUP_BODY, .shows = {"finger"}, .overCards = true},
};

/// In a machine: what shows the player's coins and level, and the machine's name.
const std::vector<const char*> MACHINE_HEAD{"hudCoinsBalance", "icon_experience", "bar_experience", "MACHINE/logo"};

void collectTexts(const DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        texts.push_back(field->text());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children())
            collectTexts(*child, texts);
    }
}

bool onACard(const DisplayObject& object) {
    for (const Sprite* parent = object.parent(); parent != nullptr; parent = parent->parent()) {
        if (dynamic_cast<const MachineContainer*>(parent) != nullptr)
            return true;
    }
    return false;
}

/// A text is as big as its letters, not its box.
Rect drawnBounds(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->transformTo(nullptr).apply(field->textBounds());
    return object.boundsIn(nullptr);
}

/// The amount of a spin's win as it stands: it grows in and counts up for a while after the reels stop.
struct WinFigure {
    std::string text;
    Rect drawn;

    bool operator==(const WinFigure&) const = default;
};

/// A window, and the language of the texts in it.
struct Display {
    Screen screen;
    const char* language;
};

void PrintTo(const Display& display, std::ostream* out) {
    PrintTo(display.screen, out);
    *out << " " << display.language;
}

std::string displayName(const testing::TestParamInfo<Display>& info) {
    return fmt::format("{}x{}_{}", info.param.screen.width, info.param.screen.height, info.param.language);
}

/// 16:10 too, with margins at the sides small enough that a ring at the edge passes them.
constexpr Screen SIXTEEN_TEN{1280, 800};

std::vector<Display> displays(std::initializer_list<const char*> languages, bool everyShape = false) {
    std::vector<Display> all;
    for (const char* language : languages) {
        for (const Screen& screen : Screens::ALL)
            all.push_back({screen, language});
        if (everyShape)
            all.push_back({SIXTEEN_TEN, language});
    }
    return all;
}

class TutorialHintPlacement : public testing::TestWithParam<Display> {
protected:
    TutorialHintPlacement() {
        game.messageCenter().sending.connect(game.lifetime(), [this](Task task, const CNotificationData*) {
            if (task == INGAME_NOTIFICATION_OPEN) {
                winAtLastHint = winFigure();
                winMovingAtLastHint = winAtLastHint != winInLastFrame && !winLeaving;
            }
            // Until the next win the amount is on its way out.
            if (task == EFFECT_STOP || task == SlotsNotificationTask::SPIN_END)
                winLeaving = task == EFFECT_STOP;
        });
        game.stepped.connect(game.lifetime(), [this](double) { winInLastFrame = winFigure(); });
    }

    std::optional<WinFigure> winFigure() const {
        const auto amount = game.find<TextField>(WIN_AMOUNT);
        if (!amount)
            return std::nullopt;
        return WinFigure{amount->text(), drawnBounds(*amount)};
    }

    std::shared_ptr<CPopup> openHint() const {
        const auto hint = game.find<CPopup>("IngameNotification");
        return hint && hint->getState() == CPopup::STATE_OPENED ? hint : nullptr;
    }

    /// The hint that has just come: which one it is, and what it covers once it has grown to its size.
    void look() {
        if (!game.waitUntil([&] { return openHint() != nullptr; }, HINT_SECONDS))
            return; // Gone with the screen it was meant for; the count of the hints seen tells.
        const auto hint = openHint();
        std::vector<std::string> texts;
        collectTexts(*hint, texts);
        const auto known = std::ranges::find_if(HINTS, [&](const Hint& candidate) {
            return std::ranges::count(texts, CTextMng::getInstance().getText(candidate.body)) > 0;
        });
        ASSERT_NE(known, HINTS.end()) << "a hint of no step: " << texts.front();
        const std::string body = CTextMng::getInstance().getText(known->body);
        seen.insert(body);

        const Rect covers = hint->boundsIn(nullptr);
        const Rect screen{0, 0, static_cast<double>(game.stage().stageWidth()),
                          static_cast<double>(game.stage().stageHeight())};
        EXPECT_EQ(covers.intersection(screen), covers) << "\"" << body << "\" leaves the screen";
        std::vector<const char*> shows = known->shows;
        if (game.flow().state() == SlotsFlow::STATE_GAME && !known->overHud)
            shows.insert(shows.end(), MACHINE_HEAD.begin(), MACHINE_HEAD.end());
        for (const char* name : shows) {
            for (const DisplayObjectPtr& object : game.findAll(name))
                EXPECT_TRUE(covers.intersection(drawnBounds(*object)).empty()) << "\"" << body << "\" covers " << name;
        }
        // Over the win, a hint comes only once it has grown to its size and counted up, and the win makes way for it.
        if (winAtLastHint && !covers.intersection(winAtLastHint->drawn).empty()) {
            EXPECT_FALSE(winMovingAtLastHint)
                << "\"" << body << "\" came as the win of " << winAtLastHint->text << " counted in";
        }
        if (const auto win = winFigure(); win && game.flow().state() == SlotsFlow::STATE_GAME) {
            EXPECT_TRUE(covers.intersection(win->drawn).empty())
                << "\"" << body << "\" covers the win of " << win->text;
        }
        if (game.flow().state() != SlotsFlow::STATE_MENU || known->overCards)
            return;
        for (const DisplayObjectPtr& object : game.allShown()) {
            const auto* label = dynamic_cast<const TextField*>(object.get());
            if (label && !label->text().empty() && onACard(*label)) {
                EXPECT_TRUE(covers.intersection(drawnBounds(*label)).empty())
                    << "\"" << body << "\" covers \"" << label->text() << "\" of card " << label->parent()->name();
            }
        }
    }

    /// Acts as a new player until the end, looking at every hint as it comes.
    void actUntil(NewPlayer& player, const std::function<bool()>& done) {
        while (!done()) {
            ASSERT_TRUE(player.act(done));
            if (const int opened = game.tasks().count(INGAME_NOTIFICATION_OPEN); opened != hints) {
                hints = opened;
                look();
            }
        }
    }

    TempDirectory storage;
    GameDriver game{{.width = GetParam().screen.width,
                     .height = GetParam().screen.height,
                     .language = GetParam().language,
                     .dataDir = storage.path(),
                     .firstTime = true,
                     .prepare = LobbyWalk::withoutGreetings}};
    int hints = 0;
    std::set<std::string> seen;
    /// As the last hint was asked for, and whether it was growing or counting just then.
    std::optional<WinFigure> winAtLastHint;
    bool winMovingAtLastHint = false;
    bool winLeaving = false;
    std::optional<WinFigure> winInLastFrame;
};

TEST_P(TutorialHintPlacement, NoHintCoversWhatItsStepPointsAt) {
    LobbyWalk::logIn(game);
    NewPlayer player(game);
    actUntil(player, [&] { return game.flow().state() == SlotsFlow::STATE_GAME; });
    game.waitForState(SlotsFlow::STATE_GAME, 60);
    actUntil(player, [&] { return game.isShown("PopupTutorialMoreMachines"); });
    game.wait(1);
    game.tap("PopupTutorialMoreMachines/btn_large");
    game.waitForState(SlotsFlow::STATE_MENU, 60);
    actUntil(player, [&] { return game.isShown("finger"); });
    game.wait(1);
    look();
    EXPECT_EQ(seen.size(), HINTS.size()) << "every step's hint came";
}

// The new player rings every control that the script circles, and checks that the ring is centred on it. German and
// French have the longest words, which take a hint's frame a line higher.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialHintPlacement, testing::ValuesIn(displays({"en", "de", "fr"}, true)),
                         displayName);

/// The first hint of all, in every language: the words of the cards change their widths.
class LobbyHintPlacement : public TutorialHintPlacement {};

TEST_P(LobbyHintPlacement, TheFirstHintLeavesTheCardsReadable) {
    LobbyWalk::logIn(game);
    NewPlayer player(game);
    actUntil(player, [&] { return hints > 0; });
    EXPECT_THAT(seen, testing::ElementsAre(CTextMng::getInstance().getText(TID_VESPRY_TUTORIAL_LOBBY_POPUP_BODY)));
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyHintPlacement,
                         testing::ValuesIn(displays({"en", "de", "es", "fr", "it", "pt"})), displayName);

} // namespace
} // namespace vespry
