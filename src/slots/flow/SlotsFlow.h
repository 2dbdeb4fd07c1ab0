#pragma once

#include "core/component/CApplication.h"

#include <memory>

namespace vespry {

class Adverts;
class FlowContents;
class FlowPopups;

/// The game's application. Its state says which screen exists, and every change from one screen to another goes
/// through a loading phase. Ask for a state with `send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}})`.
class SlotsFlow : public CApplication {
public:
    /// The lobby.
    static constexpr int STATE_MENU = STATE_RUNNING;
    /// A machine.
    static constexpr int STATE_GAME = STATE_MENU + 1;
    /// Only a request: it never becomes the current state.
    static constexpr int STATE_EXIT = STATE_GAME + 1;
    static constexpr int STATE_LOGIN = STATE_EXIT + 1;
    static constexpr int STATE_CHOOSE_GAME_MODE = STATE_LOGIN + 1;
    static constexpr int NUM_STATES = STATE_CHOOSE_GAME_MODE + 1;

    explicit SlotsFlow(const ValueMap& flashVars);
    ~SlotsFlow() override;

    /// Makes the next change of screen fetch the rules and the shared resources anew.
    void markRulesDirty() { mRulesDirty = true; }

protected:
    void extendedInit() override;
    void setResourcesMngDisplayResolution() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void changeState(int state) override;
    void openInactivityPopup() override;
    bool holdsStateChange(int state) const override;
    bool isUrgent(int state) const override { return state == STATE_EXIT; }
    bool keepsThePlayerWaiting() const override { return isScreenLocked(); }

private:
    void depart();
    void arrive();
    void onLoadingScreenBeginCB();
    void showInterstitialBefore(int state);

    void onLogin();
    void onPurchasesRestored();
    bool isRealMoneyApplicable() const;
    bool isScreenLocked() const;
    void addNotificationAnchor();

    std::unique_ptr<FlowContents> mContents;
    std::unique_ptr<FlowPopups> mPopups;
    std::shared_ptr<Adverts> mAdverts;
    bool mFlashReady = false;
    bool mRulesDirty = false;
};

} // namespace vespry
