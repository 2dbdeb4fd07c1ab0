#pragma once

#include "base/Value.h"
#include "core/component/CComponent.h"
#include "core/component/InactivityTimer.h"
#include "core/utils/CStatistics.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// When an enabled component is updated besides the running states.
struct UpdateMarks {
    /// While loading, as soon as it is built.
    bool background = false;
    bool whenPaused = false;
};

/// The root of the component tree and the owner of the game's phases. It updates the children that are enabled,
/// fetches their data files for the builder, and applies a requested change of state between two frames' updates.
/// What each state contains is up to its heir.
class CApplication : public CComponent {
public:
    /// Heirs number their own states from STATE_RUNNING on; all of those count as running.
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_PAUSED = 2;
    static constexpr int STATE_RUNNING = 3;

    /// The stage event that asks for the end of the application.
    static constexpr char CLOSE_EVENT[] = "closeEvent";

    int state() const { return mStateCurrent; }

    /// The enabled component of that name; throws when there is none.
    CComponent* getChildren(std::string_view name) const override;
    bool isComponentEnabled(std::string_view name) const { return mEnabledComponents.find(name) != nullptr; }
    std::vector<std::string> enabledComponentNames() const { return mEnabledComponents.names(); }

    using CComponent::addChildren;
    /// Registers and initialises a child, asks for its files and hands it to the builder with its subtree.
    void enableComponentByName(std::string_view name, UpdateMarks marks = {});
    /// Unregisters and ends it; it stays a child. A name that is not enabled changes nothing.
    void disableComponentByName(std::string_view name);
    /// Disables the child of that name and removes it, if there is one.
    void removeComponent(std::string_view name);

    /// Acts only in a running state, and not while the player waits for the game.
    void pause();
    /// Acts only while paused.
    void unpause();

protected:
    /// The start parameters must outlive the application.
    CApplication(const ValueMap& flashVars, bool requestAssetsLut, bool useDefaultAssetsLut);

    void extendedInit() override;
    void extendedUpdate(int dt) override;
    void updateChildrens(int) override {}

    virtual void setResourcesMngDisplayResolution();
    virtual void changeState(int state);
    virtual void openInactivityPopup() = 0;
    /// While this answers true for the requested state, the change waits, as it does through a pause.
    virtual bool holdsStateChange(int /*state*/) const { return false; }
    /// A request for such a state waits for nothing: not for the end of a loading phase, a pause or a hold.
    virtual bool isUrgent(int /*state*/) const { return false; }
    /// While this answers true the player waits for an answer of the game, and is not idle however long nothing is
    /// touched.
    virtual bool keepsThePlayerWaiting() const { return false; }

    /// The component that is updated while loading, or null.
    void setLoadingScreen(std::shared_ptr<CComponent> screen) { mLoadingScreen = std::move(screen); }
    void createInactivityTimer(double seconds);

    const ValueMap& mFlashVars;
    CStatistics mStatistics;
    int mStatePrevious = STATE_INIT;
    int mStateCurrent = STATE_INIT;
    /// While loading, the state that follows.
    int mStateNew = STATE_INIT;

private:
    void requestFile(const std::string& name);
    void checkPendingFiles();
    void updateLoading(int dt);
    void updateRunning(int dt);
    void countIdleness(int dt);

    bool mRequestAssetsLut;
    bool mUseDefaultAssetsLut;
    ComponentSet mEnabledComponents;
    ComponentSet mBackgroundComponents;
    ComponentSet mUpdateWhenPausedComponents;
    std::shared_ptr<CComponent> mLoadingScreen;
    std::vector<std::string> mPendingFiles;
    std::optional<int> mChangeState;
    InactivityTimer mInactivity;
};

} // namespace vespry
