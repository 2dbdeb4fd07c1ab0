#include "core/display/ui/CUIMng.h"
#include "core/notification/CNotificationData.h"
#include "core/popup/CPopupMng.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "slots/flow/Factories.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/tutorial/TutorialAction.h"
#include "slots/tutorial/TutorialActionFactory.h"
#include "slots/tutorial/TutorialActions.h"
#include "slots/tutorial/TutorialCondition.h"
#include "slots/tutorial/TutorialConditionFactory.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <map>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;
using testing::ElementsAreArray;

std::string nameOf(const std::string& entry) {
    return entry.substr(0, entry.find(':'));
}

/// Every value of the payload, as text: lists in brackets, and a pulse effect as "effect".
std::map<std::string, std::string> payloadOf(const std::string& entry) {
    const auto action = TutorialActionFactory::getAction(nameOf(entry), entry);
    if (!action)
        return {{"no action", entry}};
    CNotificationData data;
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
        Factories::getInstance().tutorial.ACTION_DEMO = [](const std::string& entry) {
            return std::make_shared<TutorialActionMobileDemo>(entry);
        };
    }
    ~Entries() override { Factories::getInstance().tutorial.ACTION_DEMO = nullptr; }

    Driver driver;
};

TEST_F(Entries, EachActionFillsItsPayloadFromItsParameters) {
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
    button->setPosition(101, 50);
    CUIMng::getInstance().registerElement(button, "btn_max_bet");
    CUIMng::getInstance().registerElement(button, "063");
    EXPECT_EQ(payloadOf("tutorialCircle:show,btn_max_bet,2"),
              (std::map<std::string, std::string>{{"element", "tutorialCircle"},
                                                  {"visible", "true"},
                                                  {"x", "121"},
                                                  {"y", "60"},
                                                  {"delay", "2"},
                                                  {"absolute", "true"},
                                                  {"symbol", "show"}}));
    EXPECT_EQ(payloadOf("tutorialCircle:show,063")["x"], "121") << "a padded number is a name";
    EXPECT_THROW(payloadOf("tutorialCircle:show,btn_nowhere"), std::exception) << "the script is wrong";
    CUIMng::getInstance().unregisterAll();
}

/// How many of these messages it takes to achieve the condition; 0 for never within five.
int messagesToAchieve(const std::string& entry, Task task) {
    const auto condition = TutorialConditionFactory::getCondition(nameOf(entry), entry);
    condition->awake();
    CNotificationData payload;
    payload.set("button_name", "btn_next");
    for (int count = 1; count <= 5; ++count) {
        condition->actionDone(task, &payload);
        if (condition->isAchieved())
            return count;
    }
    return 0;
}

TEST_F(Entries, MessageConditionsCountOnlyTheirOwnTask) {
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
    ASSERT_EQ(CPopupMng::getPopupCnt(), 0);
    EXPECT_TRUE(condition("popupCnt:0")->isAchieved());
    EXPECT_TRUE(condition("popupCnt:")->isAchieved()) << "an empty count is 0";
    EXPECT_FALSE(condition("popupCnt")->isAchieved());
    EXPECT_FALSE(condition("popupCnt:1")->isAchieved());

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

} // namespace
} // namespace vespry
