#pragma once

#include "base/OrderedMap.h"
#include "base/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace vespry {

class CNumberField;
class CPopup;
class Image;
class NotifyReceiver;
class Spin;

/// Keeps the machine's jackpot display current by polling the server, and tells the player of a jackpot won, of one
/// that somebody else has won, and of one that has turned hot on another machine.
class JackpotWatch {
public:
    // Milliseconds
    static constexpr int JACKPOT_POPUP_DELAY = 1500;
    static constexpr int JACKPOT_UPDATE_INTERVAL = 8000;
    static constexpr int JACKPOT_SERVER_TIMEOUT = 5000;

    JackpotWatch(NotifyReceiver& owner, std::string machineSku, std::shared_ptr<CNumberField> amount,
                 std::shared_ptr<Image> hotIcon);

    /// Takes the first of the server's answers, which is no news.
    void start(const Value& jackpots);
    /// `dt` is in milliseconds. News of a hot jackpot waits until the machine is idle.
    void update(int dt, bool isMachineIdle);
    void destroy();

    void onJackpots(const Value& jackpots);
    void onSpinCreated(const Spin& spin);
    void onJackpotWon(int amount);

    /// This machine's amount, while it is hot.
    std::optional<double> hotAmount() const;

private:
    struct Jackpot {
        double amount = 0;
        bool isHot = false;
    };

    /// Answers the machine with the largest of the jackpots that have turned hot, if any has.
    std::optional<std::string> remember(const Value& jackpots);
    void updateJackpotValue(double amount, bool isHot);
    void showHotJackpotPopup(const std::string& machineSku);
    void checkJackpotWinner(const Value& winner);

    NotifyReceiver& mOwner;
    std::string mMachineSku;
    std::shared_ptr<CNumberField> mJackpotNF;
    std::shared_ptr<Image> mHotIcon;
    std::shared_ptr<CPopup> mJackpotPopup;

    OrderedMap<Jackpot> mJackpots;
    std::optional<std::string> mNewHotMachineSku;
    int mJackpotUpdateTimer = 0;
};

} // namespace vespry
