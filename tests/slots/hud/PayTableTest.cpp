/*
 * Opens a machine's pay table and checks its pages: the symbols with their prizes, the pay lines
 * and the bonus game, or rules, symbols and lines on a real-money machine. One helper loads the
 * rules and pictures, builds the popup step by step and opens it; the tests then turn pages by
 * tapping and read what is on screen. Others send the tutorial's tasks to it, or look up the
 * buttons it offers to the tutorial. The last test needs no screen and goes through the machines'
 * texts alone.
 */
#include "base/Strings.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "slots/controls/paytable/PopupPayTable.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PrizeDefinitionMng.h"
#include "support/game/LoadedRules.h"
#include "support/game/ScreenDriver.h"
#include "texts/TextIDs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

/// One machine's pay table, open.
struct PayTableScreen : ScreenDriver {
    explicit PayTableScreen(const std::string& sku, const std::string& language = "EN", bool closeAtTop = true,
                            int lines = 0)
        : ScreenDriver({}, language) {
        // The number of lines has to be changed before the machine's definition is looked up
        // below. The default of 0 leaves it as the rules have it.
        if (lines > 0)
            LoadedRules::change("machineDefinitions", sku, "availableLines='" + std::to_string(lines) + "'");
        const auto machine = findDef<MachineDefinition>(sku);
        // A real-money machine is shown in a fixed skin, the others in that of their own assets
        // group.
        const std::string skin = machine->isBetable() ? "magic_land" : machine->getAssetsGroup();
        load({"common", skin, skin + "_minigame"});
        table = create<PopupPayTable>(skin, closeAtTop, findDef<MechanicDefinition>(machine->getMechanicSku()), machine,
                                      rules<LineDefinitionMng>(), rules<PrizeDefinitionMng>());
        table->setMessageCenter(&messageCenter());
        // The steps run in the order of the enum, from the first to the last, before the popup may
        // open.
        for (int step = PopupPayTable::BUILD_STEP_INIT; step <= PopupPayTable::BUILD_STEP_FINISH; ++step)
            table->build(static_cast<PopupPayTable::BuildStep>(step));
        open(table);
    }

    void turn(const std::string& button) {
        tap(button);
        // Gives the page time to change before the test looks at it.
        wait(0.3);
    }
    bool enabled(const std::string& button) const { return get<CButtonExtended>(button)->enabled(); }

    // Puts a single prize of 777 in the place of the real-money prizes, a number that the ordinary
    // ones, such as 1000 for the same symbol, cannot be mistaken for. As a member it is set up
    // before the constructor's body reads any rules.
    LoadedRules loaded{LoadedRules::Replacements{
        {"prizeDefinitions_betable",
         R"(<Definition sku="r" service="betable" symbol="8" ocurrences="5" prize="777"/>)"}}};
    std::shared_ptr<PopupPayTable> table;
};

TEST(PayTable, PagesBackAndForthAndReopensWhereItWasLeft) {
    PayTableScreen screen("000");
    screen.saveScreenshot("paytable_symbols");
    EXPECT_TRUE(screen.showsText("Symbols"));
    // The first row is for the most symbols and the highest prize, 5 of them for 1000; the third
    // pays 50.
    EXPECT_EQ(screen.text("figure_08/text_number1"), "5-");
    EXPECT_EQ(screen.text("figure_08/text_prize1"), "1000");
    EXPECT_EQ(screen.text("figure_08/text_prize3"), "50");
    EXPECT_FALSE(screen.isShown("figure_10/text_prize1")) << "the wild has only its text";
    EXPECT_FALSE(screen.enabled("btn_previous"));

    screen.turn("btn_next");
    EXPECT_EQ(screen.tasks().last(CNotificationTask::BUTTON_PRESSED)["button_name"].toText(), "btn_next");
    EXPECT_FALSE(screen.isShown("page_symbols"));
    screen.turn("btn_next");
    screen.saveScreenshot("paytable_minigame");
    EXPECT_TRUE(screen.showsText("Potion Brewing"));
    EXPECT_FALSE(screen.enabled("btn_next"));

    // From the last of the three pages this leads back to the lines, and the table must open there
    // again.
    screen.turn("btn_previous");
    screen.tap("btn_back");
    screen.wait(1);
    screen.open(screen.table);
    EXPECT_TRUE(screen.isShown("page_lines"));
    EXPECT_TRUE(screen.showsText("Pay lines"));
    EXPECT_TRUE(screen.enabled("btn_previous") && screen.enabled("btn_next"));
}

/// The bonus symbol's numbers on the symbols page say what the bonus page says of them: they multiply the bonus game's
/// winnings, and are no payout such as the other symbols' numbers.
TEST(PayTable, TheBonusSymbolsNumbersReadAsTheFactorsOfTheBonusGame) {
    for (const char* language : {"EN", "DE", "ES", "FR", "IT", "PT"}) {
        PayTableScreen screen("000", language);
        std::map<std::string, std::string> onSymbols;
        for (const char* row : {"1", "2", "3"}) {
            onSymbols[screen.text(std::string("figure_11/text_number") + row)] =
                screen.text(std::string("figure_11/text_prize") + row);
        }
        screen.turn("btn_next");
        screen.turn("btn_next");
        // The labels are the keys, so three entries also show that the three rows have different
        // counts.
        ASSERT_EQ(onSymbols.size(), 3U) << language;
        for (const auto& [count, prize] : onSymbols) {
            const std::string symbols = count.substr(0, count.find('-'));
            // A label such as "5-" gives "5", and the bonus page numbers its rows from three
            // symbols on: 5 - 2 = 3 leads to text_winnings_3.
            const std::string onBonus = screen.text("text_winnings_" + std::to_string(std::stoi(symbols) - 2));
            EXPECT_EQ(screen.text("text_combination_" + symbols), count) << language;
            // Digits alone would read as a payout. An empty text fails here as well, since all_of
            // holds for an empty range.
            EXPECT_FALSE(std::ranges::all_of(prize, [](unsigned char c) { return std::isdigit(c); }))
                << language << ": " << count << prize;
            // The space before the factor makes it match as a whole word and not as the tail of a
            // longer one.
            EXPECT_TRUE(onBonus.ends_with(" " + prize)) << language << ": " << onBonus << " and " << prize;
        }
    }
}

TEST(PayTable, LaysTheMachinesLinesOutInRows) {
    for (const auto& [count, expected] :
         std::map<int, std::vector<int>>{{1, {1}}, {8, {4, 4}}, {18, {5, 5, 5, 3}}, {20, {5, 5, 5, 5}}}) {
        PayTableScreen screen("002", "EN", true, count);
        screen.turn("btn_next");
        std::map<double, int> perRow;
        for (const auto& number : screen.findAll("page_lines/text_number"))
            ++perRow[number->parent()->y()];
        std::vector<int> rows;
        for (const auto& [y, lines] : perRow)
            rows.push_back(lines);
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(screen.text("betline5_0/text_number"), "1");
    }
}

TEST(PayTable, TheTutorialLightsUpElementsAndLocksButtons) {
    PayTableScreen screen("002", "DE", false);
    const auto glowsOn = [&](const std::string& element) {
        // The glow counts as being on an element when their centers are less than one unit apart.
        const Point distance = screen.get("glow")->bounds().center() - screen.get(element)->bounds().center();
        return std::hypot(distance.x, distance.y) < 1;
    };
    screen.send(ACTION_TUTORIAL_GLOW, {{"symbol", "4"}});
    EXPECT_TRUE(glowsOn("figure_04"));
    screen.saveScreenshot("paytable_symbols_de");
    // The glow need not go to the figure with the symbol's own number: on this machine symbol 11
    // lights up figure_09.
    screen.send(ACTION_TUTORIAL_GLOW, {{"symbol", "11"}});
    EXPECT_TRUE(glowsOn("figure_09"));

    screen.send(ACTION_LOCK_UI, {{"elements", ValueList{"all", "btn_close"}}});
    EXPECT_FALSE(screen.enabled("btn_close"));
    // The lock on "all" keeps the table from being closed but not from being turned to the next
    // page.
    screen.turn("btn_next");
    screen.saveScreenshot("paytable_lines_de");
    // On the lines page the same key picks a line, counted from 0.
    screen.send(ACTION_TUTORIAL_GLOW, {{"symbol", "0"}});
    EXPECT_TRUE(glowsOn("betline5_0"));

    screen.send(ACTION_UNLOCK_UI, {{"elements", ValueList{"btn_close"}}});
    screen.tap("btn_close");
    screen.wait(1);
    screen.open(screen.table);
    // The glow does not outlast the closing, although the table opens on the page where it was
    // lit.
    EXPECT_FALSE(screen.isShown("glow"));
    screen.turn("btn_next");
    screen.send(ACTION_TUTORIAL_GLOW, {{"symbol", "0"}});
    screen.saveScreenshot("paytable_minigame_de");
    EXPECT_FALSE(screen.isShown("glow")) << "the last page has nothing to light up";
}

/// The tutorial rings Next and Close by the names it finds them under, whichever close button the pay table has.
TEST(PayTable, OffersItsNextAndCloseToTheTutorialOnlyWhileItStandsOpen) {
    for (const bool closeAtTop : {true, false}) {
        SCOPED_TRACE(closeAtTop ? "close at the top" : "close in the footer");
        PayTableScreen screen("000", "EN", closeAtTop);
        const CUIMng& elements = CUIMng::getInstance();
        const auto ringsOn = [&](const char* name, const std::string& button) {
            // Both points are measured on the whole screen, the registered one at the middle of
            // the element, so they can be compared wherever the button sits.
            const Point distance = elements.getObjectGlobalPosition(name, Point{0.5, 0.5}) -
                                   screen.get(button)->boundsIn(nullptr).center();
            return distance.length() < 1;
        };
        EXPECT_TRUE(ringsOn(PopupPayTable::TUTORIAL_NEXT, "PopupPayTable/btn_next"));
        EXPECT_TRUE(ringsOn(PopupPayTable::TUTORIAL_CLOSE, closeAtTop ? "PopupPayTable/btn_back" : "btn_close"));

        screen.turn("btn_next");
        screen.turn("btn_next");
        EXPECT_FALSE(elements.isElementRegistered(PopupPayTable::TUTORIAL_NEXT)) << "nothing to go on to";
        EXPECT_TRUE(elements.isElementRegistered(PopupPayTable::TUTORIAL_CLOSE));
        screen.turn("btn_previous");
        EXPECT_TRUE(elements.isElementRegistered(PopupPayTable::TUTORIAL_NEXT));

        screen.tap(closeAtTop ? "PopupPayTable/btn_back" : "btn_close");
        // The names are gone as soon as the closing begins, before the table has left the screen.
        EXPECT_EQ(screen.table->getState(), CPopup::STATE_CLOSING);
        EXPECT_FALSE(elements.isElementRegistered(PopupPayTable::TUTORIAL_NEXT)) << "nothing to ring as it slides off";
        EXPECT_FALSE(elements.isElementRegistered(PopupPayTable::TUTORIAL_CLOSE));
        screen.wait(1);
        screen.open(screen.table);
        EXPECT_TRUE(ringsOn(PopupPayTable::TUTORIAL_NEXT, "PopupPayTable/btn_next")) << "open again";
        // Destroyed while still open, without a closing first, the table must take its names back
        // all the same.
        screen.table->destroy();
        EXPECT_FALSE(elements.isElementRegistered(PopupPayTable::TUTORIAL_NEXT)) << "gone with the machine";
        EXPECT_FALSE(elements.isElementRegistered(PopupPayTable::TUTORIAL_CLOSE));
    }
}

TEST(PayTable, ARealMoneyMachineBeginsWithItsRulesAndHasNoBonus) {
    PayTableScreen screen("010");
    screen.saveScreenshot("paytable_rules");
    EXPECT_TRUE(screen.isShown("page_rules"));
    screen.turn("btn_next");
    screen.saveScreenshot("paytable_real_money");
    EXPECT_TRUE(screen.isShown("figure_09"));
    EXPECT_FALSE(screen.isShown("figure_11"));
    // The prize comes from the real-money list that the helper puts in; the ordinary list would
    // give another number.
    EXPECT_EQ(screen.text("figure_08/text_prize1"), "777");
    screen.turn("btn_next");
    EXPECT_TRUE(screen.isShown("page_lines"));
}

TEST(PayTable, EveryBonusGameHasItsTexts) {
    const TestRuntime runtime;
    const LoadedRules loaded;
    for (const auto& machine : rules<MachineDefinitionMng>().getDefs()) {
        // Real-money machines have no bonus game and so need no texts for one.
        if (machine->isBetable())
            continue;
        // An assets group "magic_land" would give TID_MAGIC_LAND_MINIGAME_POPUP_TITLE for the
        // title and TID_GEN_PAYTABLE_MAGIC_LAND_MINIGAME_BODY1 for the first text. The names are
        // put together from the group, so a machine added without its texts shows up here.
        const std::string theme = toUpper(machine->getAssetsGroup()) + "_MINIGAME_";
        for (const std::string& name : {"TID_" + theme + "POPUP_TITLE", "TID_GEN_PAYTABLE_" + theme + "BODY1",
                                        "TID_GEN_PAYTABLE_" + theme + "BODY2"})
            EXPECT_TRUE(TextIDs::find(name)) << name;
    }
}

} // namespace
} // namespace vespry
