/*
 * Checks how the textual entries of a tutorial script, a name with optional parameters after a
 * colon, become actions and conditions. Actions are run against a payload that already holds a
 * value, and the result is compared as text; conditions are either fed messages or asked again as
 * the state around them changes. The last test loads the rules and walks the step definitions of
 * three groups, comparing them with the steps built from them. Factories, the element registry and
 * the rules facade are reached through singletons, so what a test installs or registers there has
 * to be taken out again.
 */
#include "slots/tutorial/TutorialEntry.h"
#include "core/definitions/CRulesFacade.h"
#include "core/display/ui/CUIMng.h"
#include "core/notification/CNotificationData.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/TutorialStepDefinitionMng.h"
#include "slots/tutorial/TutorialAction.h"
#include "slots/tutorial/TutorialActionFactory.h"
#include "slots/tutorial/TutorialActions.h"
#include "slots/tutorial/TutorialCondition.h"
#include "slots/tutorial/TutorialConditionFactory.h"
#include "slots/tutorial/TutorialStep.h"
#include "support/Driver.h"
#include "support/game/LoadedRules.h"
#include "texts/TextIDs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;
using testing::ElementsAreArray;

std::string nameOf(const std::string& entry) {
    // Without a colon, find gives npos and substr returns the whole entry, so "spinDemo" is its
    // own name; "lockUI:a:b" is cut at the first colon, to "lockUI".
    return entry.substr(0, entry.find(':'));
}

/// Every value of the payload, as text: lists in brackets, and a pulse effect as "effect".
std::map<std::string, std::string> payloadOf(const std::string& entry) {
    const auto action = TutorialActionFactory::getAction(nameOf(entry), entry);
    // An unknown name gives no action to call. The map returned instead matches no expected
    // payload, so the comparison fails with the entry in its message.
    if (!action)
        return {{"no action", entry}};
    CNotificationData data;
    // Shows whether an action replaces the payload or adds to it: where a case expects no "left
    // over", the action must have cleared it.
    data.set("left over", 1);
    action->doAction(data);
    std::map<std::string, std::string> shown;
    for (const auto& [key, value] : data.values) {
        if (value.isList()) {
            std::string items;
            for (const Value& item : value.list())
                items += (items.empty() ? "" : ",") + item.toText();
            shown[key] = "[" + items + "]";
        } else {
            // An object has no text to compare, so only its presence is checked, not what it
            // holds.
            shown[key] = value.isObject() ? "effect" : value.toText();
        }
    }
    return shown;
}

struct ActionCase {
    std::string entry;
    std::map<std::string, std::string> payload;
};

class Entries : public testing::Test {
protected:
    Entries() {
        // The singleton keeps this function beyond the fixture's life, so the destructor has to
        // clear it before another test runs.
        Factories::getInstance().tutorial.ACTION_DEMO = [](const std::string& entry) {
            return std::make_shared<TutorialActionMobileDemo>(entry);
        };
    }
    ~Entries() override { Factories::getInstance().tutorial.ACTION_DEMO = nullptr; }

    Driver driver;
};

TEST_F(Entries, EachActionFillsItsPayloadFromItsParameters) {
    // The rows fix how parameters are read. A flag is true only as lowercase "true", and
    // tutorialMode also passes on "1" and "-2.5" but turns "01" and "+2" into false. A second
    // colon leaves lockUI with an empty list. For tutorialCircle, x, y and delay follow "show",
    // and those left out are 0, whereas after "hide" the next parameter is already the delay:
    // "hide,2" waits 2 and has no x or y.
    const std::vector<ActionCase> cases = {
        {"lockUI", {{"elements", "[]"}}},
        {"lockUI:all", {{"elements", "[all]"}}},
        {"unlockUI:btn_play,000", {{"elements", "[btn_play,000]"}}},
        {"lockUI:a:b", {{"elements", "[]"}}},
        {"lockUI:", {{"elements", "[]"}}},
        {"disableCelebrations:true", {{"disable", "true"}}},
        {"disableCelebrations:TRUE", {{"disable", "false"}}},
        {"tutorialMode:true", {{"value", "true"}}},
        {"tutorialMode:1", {{"value", "1"}}},
        {"tutorialMode:01", {{"value", "false"}}},
        {"tutorialMode:-2.5", {{"value", "-2.5"}}},
        {"tutorialMode:+2", {{"value", "false"}}},
        {"lobbyLockMachines:false", {{"value", "false"}}},
        {"disableLobbyScroll:true", {{"value", "true"}}},
        {"grayFilter:show", {{"visible", "true"}}},
        {"grayFilter:show,band", {{"visible", "true"}, {"type", "band"}}},
        {"grayFilter:hide", {{"visible", "false"}}},
        {"actionWelcomeMessage:show", {{"visible", "true"}}},
        {"tutorialSquare:show,63,145,absolute",
         {{"element", "tutorialSquare"},
          {"visible", "true"},
          {"x", "63"},
          {"y", "145"},
          {"delay", "0"},
          {"absolute", "true"},
          {"symbol", "show"}}},
        {"tutorialCircle:show,530,500,3",
         {{"element", "tutorialCircle"},
          {"visible", "true"},
          {"x", "530"},
          {"y", "500"},
          {"delay", "3"},
          {"symbol", "show"}}},
        {"tutorialCircle:show,-12",
         {{"element", "tutorialCircle"},
          {"visible", "true"},
          {"x", "-12"},
          {"y", "0"},
          {"delay", "0"},
          {"symbol", "show"}}},
        {"tutorialCircle:hide,2",
         {{"element", "tutorialCircle"}, {"visible", "false"}, {"delay", "2"}, {"symbol", "hide"}}},
        {"tutorialCircle:hide",
         {{"element", "tutorialCircle"}, {"visible", "false"}, {"delay", "0"}, {"symbol", "hide"}}},
        {"tutorialGlow:4", {{"element", "tutorialGlow"}, {"visible", "false"}, {"delay", "0"}, {"symbol", "4"}}},
        {"showElement:coming_soon", {{"element", "coming_soon"}}},
        {"bringElementOnTop:lever_spin", {{"element", "lever_spin"}}},
        {"powerupLevel:30", {{"level", "30"}}},
        {"actionScaleElement:show,btn_play", {{"visible", "true"}, {"element", "btn_play"}, {"effect", "effect"}}},
        {"actionScaleElement:hide,btn_play", {{"visible", "false"}, {"element", "btn_play"}}},
        // The demos only set their flag, over whatever the payload holds.
        {"spinDemo", {{"left over", "1"}, {"visible", "false"}}},
        {"scrollDemo:show", {{"left over", "1"}, {"visible", "true"}}},
        {"tutorialCompleted", {{"left over", "1"}}},
        {"ingameNotificationCloseAll", {{"left over", "1"}}},
    };
    for (const ActionCase& each : cases)
        EXPECT_EQ(payloadOf(each.entry), each.payload) << each.entry;
    EXPECT_EQ(TutorialActionFactory::getAction("noSuchAction", "noSuchAction:1"), nullptr);
}

TEST_F(Entries, AHighlightOnANamedElementTakesItsMiddleOnTheStage) {
    const auto button = driver.show(create<Quad>(40, 20));
    // The button is 40 by 20 with its corner at 101, 50, so its middle is at 101 + 20 = 121 and 50
    // + 10 = 60, the x and y expected below.
    button->setPosition(101, 50);
    CUIMng::getInstance().registerElement(button, "btn_max_bet");
    // The same button under a name made of digits: read as a number it would give x 63, found as a
    // name it gives 121.
    CUIMng::getInstance().registerElement(button, "063");
    // Unlike a highlight placed by numbers, one on an element also carries "absolute" and the
    // element's name as "target".
    EXPECT_EQ(payloadOf("tutorialCircle:show,btn_max_bet,2"),
              (std::map<std::string, std::string>{{"element", "tutorialCircle"},
                                                  {"visible", "true"},
                                                  {"x", "121"},
                                                  {"y", "60"},
                                                  {"delay", "2"},
                                                  {"absolute", "true"},
                                                  {"target", "btn_max_bet"},
                                                  {"symbol", "show"}}));
    EXPECT_EQ(payloadOf("tutorialCircle:show,063")["x"], "121") << "a padded number is a name";
    EXPECT_THROW(payloadOf("tutorialCircle:show,btn_nowhere"), std::exception) << "the script is wrong";
    // The registry outlives this test and would otherwise still hold the button under both names.
    CUIMng::getInstance().unregisterAll();
}

/// How many of these messages it takes to achieve the condition; 0 for never within five.
int messagesToAchieve(const std::string& entry, Task task) {
    const auto condition = TutorialConditionFactory::getCondition(nameOf(entry), entry);
    // Called before the first message, as the count starts from here.
    condition->awake();
    CNotificationData payload;
    // All the messages carry the same button name, so a buttonPressed entry can only be achieved
    // if it asks for "btn_next".
    payload.set("button_name", "btn_next");
    // The condition is first asked after one message, so 1 is the least this can return, even for
    // "spinStart:0". A case that needs more than five would look like one that is never achieved.
    for (int count = 1; count <= 5; ++count) {
        condition->actionDone(task, &payload);
        if (condition->isAchieved())
            return count;
    }
    return 0;
}

TEST_F(Entries, MessageConditionsCountOnlyTheirOwnTask) {
    // A count that is missing, zero or not a number works as 1, while buttonPressed without a name
    // is never achieved.
    const std::vector<std::tuple<std::string, Task, int>> cases = {
        {"spinStart", SPIN_START, 1},
        {"spinStart:1", SPIN_START, 1},
        {"spinStart:0", SPIN_START, 1},
        {"spinStart:3", SPIN_START, 3},
        {"spinStart:two", SPIN_START, 1},
        {"spinStart:3", SPIN_END, 0},
        {"minigameEnd:1", MINIGAME_END, 1},
        {"powerupUse:1", POWERUP_USE, 1},
        {"buttonPressed:btn_next", CNotificationTask::BUTTON_PRESSED, 1},
        {"buttonPressed:btn_close", CNotificationTask::BUTTON_PRESSED, 0},
        {"buttonPressed", CNotificationTask::BUTTON_PRESSED, 0},
    };
    for (const auto& [entry, task, needed] : cases)
        EXPECT_EQ(messagesToAchieve(entry, task), needed) << entry;
    EXPECT_EQ(TutorialConditionFactory::getCondition("noSuchCondition", "noSuchCondition:1"), nullptr);
}

TEST_F(Entries, PolledConditionsFollowTheStateAsItChanges) {
    const auto condition = [](const std::string& entry) {
        return TutorialConditionFactory::getCondition(nameOf(entry), entry);
    };
    // The counts below suppose that no popup is open, so the test stops here if one is.
    ASSERT_EQ(CPopupMng::getPopupCnt(), 0);
    EXPECT_TRUE(condition("popupCnt:0")->isAchieved());
    EXPECT_TRUE(condition("popupCnt:")->isAchieved()) << "an empty count is 0";
    EXPECT_FALSE(condition("popupCnt")->isAchieved());
    EXPECT_FALSE(condition("popupCnt:1")->isAchieved());

    // Both conditions are kept while the registry changes, so the same objects must give new
    // answers. The second parameter "false" turns the question round: achieved while the element
    // is absent.
    const auto there = condition("elementRegistered:btn_powerup");
    const auto missing = condition("elementRegistered:btn_powerup,false");
    EXPECT_FALSE(there->isAchieved());
    EXPECT_TRUE(missing->isAchieved());
    const auto button = driver.show(create<Quad>(10, 10));
    CUIMng::getInstance().registerElement(button, "btn_powerup");
    EXPECT_TRUE(there->isAchieved());
    EXPECT_FALSE(missing->isAchieved());
    CUIMng::getInstance().unregisterElementByID("btn_powerup");
    EXPECT_FALSE(there->isAchieved()) << "not latched";
    EXPECT_FALSE(condition("elementRegistered")->isAchieved());
}

// A misspelt entry drops out of its step without a word, a hint that names no text shows "TID NOT FOUND", and a step
// that waits for a step its script lacks never begins: so the scripts as shipped must have none of these.
TEST_F(Entries, TheShippedScriptsNameOnlyKnownEntriesTextsAndSteps) {
    // Nothing below names this object; it is here for what its construction does, and so comes
    // before the facade is asked.
    const LoadedRules rules;
    const auto* manager = dynamic_cast<const TutorialStepDefinitionMng*>(
        CRulesFacade::getInstance().getByName(SlotsComponentName::TUTORIAL_DEF_MNG));
    // The cast gives null both for a missing component and for one of another type, and the loops
    // below dereference it.
    ASSERT_NE(manager, nullptr);
    for (const std::string group : {"tutorial_sp", "tutorial_lobby", "tutorial_lobby_2"}) {
        const auto steps = manager->getDefs({group});
        // With no steps the loops below would check nothing and pass.
        EXPECT_FALSE(steps.empty()) << group;
        for (const auto& definition : steps) {
            const TutorialStep step(definition);
            // A step leaves out entries it can't build, so a smaller count than the definition's
            // means an unknown name.
            EXPECT_EQ(step.getActions().size(), definition->getActions().size()) << definition->getSku();
            EXPECT_EQ(step.getConditions().size(), definition->getConditions().size()) << definition->getSku();
            for (const std::string& entry : definition->getActions()) {
                if (nameOf(entry) != CNotificationTask::INGAME_NOTIFICATION_OPEN.name())
                    continue;
                const auto parameters = TutorialEntry::actionParameters(entry);
                // Guards the two indexed reads below. Being an assertion, it ends the whole test,
                // leaving later steps and groups unchecked.
                ASSERT_GE(parameters.size(), 2U) << entry;
                EXPECT_TRUE(TextIDs::find(parameters[0]) && TextIDs::find(parameters[1])) << entry;
            }
        }

        // The steps that begin in some run, supposing that every step that begins also ends.
        std::set<std::string> ended;
        // Repeats until a pass adds no step, because a step may be listed before the one it waits
        // for. With C waiting for B, B for A, listed in the order C, B, A, the passes add A, then
        // B, then C, and the fourth adds nothing and ends the loop.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& definition : steps) {
                // Skipping steps already in the set is what lets the loop end, since re-adding one
                // would set grew again. A step with no unlock conditions passes at once, as all_of
                // is true for an empty list.
                if (!ended.contains(definition->getSku()) &&
                    std::ranges::all_of(definition->getUnlockConditions(),
                                        [&](const std::string& sku) { return ended.contains(sku); })) {
                    ended.insert(definition->getSku());
                    grew = true;
                }
            }
        }
        // Left out of the set are steps that wait for each other in a circle, for a step outside
        // their own group, or for another step that never begins.
        for (const auto& definition : steps)
            EXPECT_TRUE(ended.contains(definition->getSku())) << group << " never begins " << definition->getSku();
    }
}

} // namespace
} // namespace vespry
