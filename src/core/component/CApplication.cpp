#include "core/component/CApplication.h"

#include "base/Numbers.h"
#include "core/builder/CBuilder.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Stage.h"

#include <fmt/core.h>
#include <stdexcept>
#include <utility>

namespace vespry {

using namespace CNotificationTask;

namespace {

constexpr double MS_PER_SECOND = 1000;

void handToBuilder(CComponent& component) {
    component.getChildrens().forEach(handToBuilder);
    CBuilder::getInstance().build(component);
}

} // namespace

CApplication::CApplication(const ValueMap& flashVars, bool requestAssetsLut, bool useDefaultAssetsLut)
    : CComponent("Application"),
      mFlashVars(flashVars),
      mRequestAssetsLut(requestAssetsLut),
      mUseDefaultAssetsLut(useDefaultAssetsLut) {
    on(FLOW_CHANGE_STATE, [this](const CNotificationData& data) {
        // A later request replaces an earlier one, but not one that must not wait: the player who pressed Escape
        // leaves, whatever a reply or a tap in the same frame asks for.
        if (!mChangeState || !isUrgent(*mChangeState))
            mChangeState = data["state"].toInt();
    });
    on(EXIT_GAME, [] { Engine::current().stage().event(CLOSE_EVENT).emit(); });
    on(APPLICATION_CREATE_INACTIVITY_TIMER,
       [this](const CNotificationData& data) { createInactivityTimer(data["inactivityInterval"].toNumber()); });
    on(APPLICATION_PAUSE, &CApplication::pause);
    on(APPLICATION_UNPAUSE, &CApplication::unpause);
}

void CApplication::extendedInit() {
    const auto parameter = [this](std::string_view key) { return mFlashVars.get(key).toText(); };
    CResourceMng::getInstance().init(parameter("game_version"), parameter("build_platform"), parameter("assetsLUT"),
                                     parameter("assetsPath"), mRequestAssetsLut, mUseDefaultAssetsLut);
    setResourcesMngDisplayResolution();
    completeBuild();
}

void CApplication::setResourcesMngDisplayResolution() {
    const Rect viewport = Engine::current().viewport();
    CResourceMng::getInstance().setDisplayResolution(toInt(viewport.width), toInt(viewport.height));
}

CComponent* CApplication::getChildren(std::string_view name) const {
    CComponent* component = mEnabledComponents.find(name);
    if (!component)
        throw std::logic_error(fmt::format("Component [{}] doesn't have {} enabled.", getName(), name));
    return component;
}

void CApplication::enableComponentByName(std::string_view name, UpdateMarks marks) {
    const std::shared_ptr<CComponent> component = sharedFrom(getChildrens().find(name));
    if (!component) {
        const auto line = pooled();
        line->name = getName();
        line->description = fmt::format("Component {} is not a child and can't be enabled.", name);
        send(TRACE, line);
        return;
    }
    mEnabledComponents.add(component);
    if (mMessageCenter)
        mMessageCenter->registerNotifyReceiver(*component);
    if (marks.background)
        mBackgroundComponents.add(component);
    if (marks.whenPaused)
        mUpdateWhenPausedComponents.add(component);
    for (const std::string& file : component->getDependencyList())
        requestFile(file);
    component->init();
    handToBuilder(*component);
}

void CApplication::disableComponentByName(std::string_view name) {
    const std::shared_ptr<CComponent> component = mEnabledComponents.remove(name);
    if (!component)
        return;
    mBackgroundComponents.remove(name);
    mUpdateWhenPausedComponents.remove(name);
    if (mMessageCenter)
        mMessageCenter->removeNotifyReceiver(*component);
    component->end();
}

void CApplication::removeComponent(std::string_view name) {
    disableComponentByName(name);
    if (getChildrens().find(name))
        removeChildrenByName(name);
}

void CApplication::requestFile(const std::string& name) {
    mPendingFiles.push_back(name);
    CResourceMng::getInstance().load(name);
}

void CApplication::checkPendingFiles() {
    std::erase_if(mPendingFiles, [](const std::string& name) {
        CResourceMng& resources = CResourceMng::getInstance();
        if (!resources.isLoaded(name))
            return false;
        CBuilder::getInstance().setFile(name, resources.getXML(name));
        return true;
    });
}

void CApplication::extendedUpdate(int dt) {
    checkPendingFiles();
    // A loading phase or a pause can last for good when what it waits for never comes; an urgent request, such as
    // leaving the game, must not wait with it.
    if (mChangeState && isUrgent(*mChangeState))
        changeState(*std::exchange(mChangeState, std::nullopt));
    if (mStateCurrent == STATE_LOADING)
        updateLoading(dt);
    else if (mStateCurrent != STATE_PAUSED)
        updateRunning(dt);
    else if (mStatePrevious >= STATE_RUNNING)
        mUpdateWhenPausedComponents.forEach([dt](CComponent& component) { component.update(dt); });

    if (mStateCurrent >= STATE_RUNNING) {
        mStatistics.update(dt);
        countIdleness(dt);
    }
}

void CApplication::countIdleness(int dt) {
    // Asked "Still there?" while it waits behind a lock, the player could not answer, and the pause would stop the
    // very request that the lock waits for. The count starts again once the lock lifts, also when "Still there?" came
    // as the lock rose, and found no pause to lift when answered.
    if (keepsThePlayerWaiting())
        mInactivity.arm();
    else if (mInactivity.advance(dt))
        openInactivityPopup();
}

void CApplication::updateLoading(int dt) {
    CResourceMng& resources = CResourceMng::getInstance();
    CBuilder& builder = CBuilder::getInstance();
    resources.update(dt);
    builder.update(dt);
    mBackgroundComponents.forEach([dt](CComponent& component) {
        if (component.isBuilt())
            component.update(dt);
    });

    // The loading screen starts the builder when it begins. Begun only at the end of a phase with nothing to do, it
    // would leave the builder running, and deaf to the next phase's components.
    const bool screenIsDue = mLoadingScreen && !mLoadingScreen->isRunning();
    if (screenIsDue || !builder.isEmpty() || resources.isLoading()) {
        if (mLoadingScreen)
            mLoadingScreen->update(dt);
        return;
    }
    mEnabledComponents.forEach([](CComponent& component) { component.begin(); });
    send(FLOW_LOADING_END);
    changeState(mStateNew);
}

void CApplication::updateRunning(int dt) {
    mEnabledComponents.forEach([dt](CComponent& component) { component.update(dt); });
    // One of those updates may have paused the game; the change then waits for the unpause.
    if (mChangeState && mStateCurrent != STATE_PAUSED &&
        (isUrgent(*mChangeState) || !holdsStateChange(*mChangeState))) {
        changeState(*mChangeState);
        mChangeState.reset();
    }
}

void CApplication::changeState(int state) {
    mStatePrevious = mStateCurrent;
    mStateNew = state;
    mStateCurrent = state;
}

void CApplication::pause() {
    // Nothing that the player could touch would lift a pause behind a lock, and nothing behind it would go on.
    if (mStateCurrent < STATE_RUNNING || keepsThePlayerWaiting())
        return;
    changeState(STATE_PAUSED);
    Engine::current().clock().setPaused(true);
    send(SOUND_PAUSE_ALL);
}

void CApplication::unpause() {
    if (mStateCurrent != STATE_PAUSED)
        return;
    changeState(mStatePrevious);
    Engine::current().clock().setPaused(false);
    send(SOUND_RESUME_ALL);
    mInactivity.arm();
}

void CApplication::createInactivityTimer(double seconds) {
    if (seconds < 0)
        throw std::invalid_argument("_inactivityInterval can't be negative.");
    mInactivity.start(toInt64(seconds * MS_PER_SECOND));
}

} // namespace vespry
