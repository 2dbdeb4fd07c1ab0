#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vespry {

class CNotificationData;
class CPopup;
class SlotsFlow;
class Value;
struct WarningContent;

/// The popups that concern the whole game rather than one screen: forced logouts, news of the profile, idleness.
class FlowPopups {
public:
    explicit FlowPopups(SlotsFlow& flow) : mFlow(flow) {}

    /// For a logout that carries a text: the update popup or the out-of-sync popup, which only their button leaves.
    void showForcedLogout(const CNotificationData& logout);
    /// The player is logged in again.
    void dismissForcedLogout();
    /// Once a frame: opens the connection popup that waited for its art.
    void update();

    void showMergeAccounts(const Value& accounts);
    void showLevelUp();
    void showMachineUnlocked();
    void showInviteFriends(bool inactivityMode);
    void showIdle();
    static void showLostConnection();

private:
    /// What a forced logout asks to show.
    struct ForcedLogout {
        bool update = false;
        std::string title;
        std::string text;
    };

    std::shared_ptr<CPopup> createWarning(const std::string& title, const WarningContent& content) const;
    void showUpdate(const std::string& title, const std::string& body);
    void showOutOfSync(const std::string& body);
    void showConnectionPopup(const ForcedLogout& logout);
    void onReload(CPopup& popup);
    /// Centres and queues the popup, if there is one.
    void openPopup(const std::shared_ptr<CPopup>& popup, bool stack);

    SlotsFlow& mFlow;
    /// The last connection popup. Closing it does not release it; the next forced logout does.
    std::shared_ptr<CPopup> mPopupOoS;
    /// A connection popup asked for while its art was not there: after a Reload, the next loading phase loads every
    /// group anew, and a logout answered meanwhile must wait for the popups group. It stands for the held popup.
    std::optional<ForcedLogout> mWaitingLogout;
    /// "Still there?", while it is queued or open.
    std::weak_ptr<CPopup> mIdlePopup;
};

} // namespace vespry
