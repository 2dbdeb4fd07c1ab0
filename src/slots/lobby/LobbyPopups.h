#pragma once

#include <memory>
#include <string>

namespace vespry {

class CPopup;
class NotifyReceiver;

/// The popups that the lobby raises. The daily bonus and the free scratch card last as long as the lobby; the others
/// are made for one showing.
class LobbyPopups {
public:
    explicit LobbyPopups(NotifyReceiver& lobby) : mLobby(lobby) {}

    void buildScratchcardPopup();
    void buildDailyBonusPopup();
    void destroy();

    /// What waits for the player on entering: the bonus, a free card and the server's welcomes.
    void showWaiting();
    void showDailyPopup();
    void showHotJackpotPopup(const std::string& sku, double amount);

private:
    void showScratchCardPopup();
    void showWelcomePopups();
    void show(const std::shared_ptr<CPopup>& popup);

    NotifyReceiver& mLobby;
    std::shared_ptr<CPopup> mScratchcardPopup;
    std::shared_ptr<CPopup> mDailyBonusPopup;
};

} // namespace vespry
