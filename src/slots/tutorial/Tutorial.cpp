#include "slots/tutorial/Tutorial.h"

#include "core/definitions/CRulesFacade.h"
#include "core/notification/CIngameNotificationData.h"
#include "core/tracking/PKMetricsConstants.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/GameMetricsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/TutorialStepDefinitionMng.h"
#include "slots/tutorial/TutorialAction.h"
#include "slots/tutorial/TutorialActionFactory.h"
#include "slots/tutorial/TutorialCondition.h"
#include "slots/tutorial/TutorialStep.h"

#include <algorithm>
#include <string_view>

namespace vespry {

namespace {

using namespace SlotsNotificationTask;

/// What switches a tutorial's effects off, whether it reached its end or not.
constexpr std::string_view CLOSING_PARAMETERS[][2] = {
    {ACTION_GRAY_FILTER.name(), "hide"},        {ACTION_TUTORIAL_ARROW.name(), "hide"},
    {ACTION_TUTORIAL_CIRCLE.name(), "hide"},    {ACTION_WELCOME_MESSAGE.name(), "hide"},
    {ACTION_UNLOCK_UI.name(), "all"},           {ACTION_DISABLE_CELEBRATIONS.name(), "false"},
    {ACTION_SET_TUTORIAL_MODE.name(), "false"},
};

} // namespace

Tutorial::Tutorial(std::string group) : mName(std::move(group)) {}

Tutorial::~Tutorial() = default;

void Tutorial::setMessageCenter(CMessageCenter* center) {
    if (!mDestroyed)
        NotifyReceiver::setMessageCenter(center);
}

TaskList Tutorial::getTaskList() const {
    TaskList tasks;
    for (const auto set : {CNotificationTask::all(), SlotsNotificationTask::all()})
        tasks.insert(tasks.end(), set.begin(), set.end());
    return tasks;
}

void Tutorial::load() {
    clearSteps();
    const auto* manager = dynamic_cast<const TutorialStepDefinitionMng*>(
        CRulesFacade::getInstance().getByName(SlotsComponentName::TUTORIAL_DEF_MNG));
    if (manager == nullptr)
        return;
    for (const auto& definition : manager->getDefs({mName}))
        mStepsPending.push_back(std::make_shared<TutorialStep>(definition));
}

void Tutorial::update(int) {
    if (mDestroyed) {
        // A completion inside the delivery of TUTORIAL_END left the center only now, so that nobody missed it.
        removeMessageCenter();
        return;
    }
    // What is left to run ran as the change of screen was asked for.
    if (mLeaving)
        return;
    runPass();
    if (mDestroyed)
        removeMessageCenter();
}

bool Tutorial::runPass() {
    mInPass = true;
    activateSteps();
    const bool anyEnded = endSteps();
    mInPass = false;
    return anyEnded;
}

void Tutorial::finishBeforeLeaving() {
    // The screen is updated no more, so the steps that what the player did lets end, the tutorial's own end among
    // them, end now rather than one a frame.
    while (!mDestroyed && runPass()) {
    }
}

void Tutorial::activateSteps() {
    for (std::size_t index = 0; index < mStepsPending.size();) {
        const StepPtr step = mStepsPending[index];
        if (!std::ranges::all_of(step->getUnlockConditions(), [this](const auto& sku) { return hasEnded(sku); })) {
            ++index;
            continue;
        }
        step->awake();
        mStepsPending.erase(mStepsPending.begin() + static_cast<std::ptrdiff_t>(index));
        mStepsActive.push_back(step);
    }
}

bool Tutorial::endSteps() {
    bool anyEnded = false;
    for (std::size_t index = 0; index < mStepsActive.size();) {
        // Held here: the step's own messages may complete the tutorial, which empties the lists.
        const StepPtr step = mStepsActive[index];
        if (!std::ranges::all_of(step->getConditions(),
                                 [](const auto& condition) { return condition->isAchieved(); })) {
            ++index;
            continue;
        }
        anyEnded = true;
        if (!sendActions(*step))
            return anyEnded;
        mStepsEnded.push_back(step);
        std::erase(mStepsActive, step);
        if (const std::string& label = step->getTrackingLabel(); !label.empty()) {
            sendTrackingNotification(label, getTrackingAdditionParameter(step->getTrackingProduct()));
            if (mDestroyed)
                return anyEnded;
        }
    }
    return anyEnded;
}

bool Tutorial::hasEnded(const std::string& sku) const {
    return std::ranges::any_of(mStepsEnded, [&](const StepPtr& step) { return step->getSku() == sku; });
}

bool Tutorial::sendActions(const TutorialStep& step) {
    for (const auto& action : step.getActions()) {
        // The notifications close as the change of screen is asked for, so a hint opened after that would stay over
        // the next screen.
        if (mLeaving && action->opensNotification())
            continue;
        if (action->opensNotification()) {
            // Plain: a hint has none of the game's notification defaults.
            const auto data = pooled<CIngameNotificationData>();
            sendMessage(action->getTask(), &action->doAction(*data));
        } else {
            const auto data = pooled();
            sendMessage(action->getTask(), &action->doAction(*data));
        }
        if (mDestroyed)
            return false;
    }
    return true;
}

void Tutorial::notify(Task task, CNotificationData* data) {
    if (mDestroyed)
        return;
    for (std::size_t index = 0; index < mStepsActive.size(); ++index) {
        const StepPtr step = mStepsActive[index];
        for (const auto& condition : step->getConditions())
            condition->actionDone(task, data);
    }
    if (task == CNotificationTask::FLOW_CHANGE_STATE && !mLeaving) {
        mLeaving = true;
        // Asked for by one of this pass's own messages, the rest of the pass runs as it is.
        if (!mInPass)
            finishBeforeLeaving();
    }
    if (task == TUTORIAL_END)
        complete();
}

void Tutorial::complete() {
    // Whatever arrives from here on, its own closing messages included, finds nothing to do.
    mDestroyed = true;
    sendClosingActions();
    send(CNotificationTask::INGAME_NOTIFICATION_CLOSE_ALL, pooled<CIngameNotificationData>());
    {
        const auto event = SlotsNotificationDataFactory::getTrackingFlurryNotificationObject();
        event->event = GameMetricsConstants::FLURRY_EVENT_TUTORIAL_END;
        send(CNotificationTask::TRACK, event);
    }
    // The runner stays registered, and deaf, until the delivery of TUTORIAL_END is over: leaving the center in the
    // middle of it would make the center pass over the receiver behind the runner. The next update or destroy leaves.
    clearSteps();
}

void Tutorial::sendClosingActions() {
    const auto data = pooled();
    for (const auto& [name, parameter] : CLOSING_PARAMETERS) {
        const std::string entry = std::string(name) + ":" + std::string(parameter);
        const auto action = TutorialActionFactory::getAction(name, entry);
        sendMessage(action->getTask(), &action->doAction(*data));
    }
}

void Tutorial::destroy() {
    mDestroyed = true;
    removeMessageCenter();
    clearSteps();
}

void Tutorial::clearSteps() {
    mStepsPending.clear();
    mStepsActive.clear();
    mStepsEnded.clear();
}

void Tutorial::sendTrackingNotification(const std::string& label, const std::optional<std::string>& product) {
    const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_LEVEL;
    event->event = PKMetricsConstants::EVENT_TUTORIAL;
    event->label = label;
    if (product)
        event->product = *product;
    send(CNotificationTask::TRACK, event);
}

std::optional<std::string> Tutorial::getTrackingAdditionParameter(const std::optional<std::string>& product) const {
    if (product != LAST_BUTTON_CLICKED)
        return std::nullopt;
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    return player ? std::optional(player->getButtonPressed()) : std::nullopt;
}

} // namespace vespry
