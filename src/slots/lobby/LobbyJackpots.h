#pragma once

#include "base/OrderedMap.h"
#include "base/Signal.h"
#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespry {

class LobbyCarousel;
class TaskSender;

/// Keeps the jackpots on the cards up to date. It polls the server, and lets each card catch up on a timer of its own,
/// so that the amounts do not all roll at once. Times are milliseconds.
class LobbyJackpots {
public:
    static constexpr int JACKPOT_UPDATE_INTERVAL = 8000;
    static constexpr int JACKPOT_UPDATE_INTERVAL_VARIATION = 3000;
    static constexpr int JACKPOT_SERVER_REQUEST_INTERVAL = 8000;

    LobbyJackpots(const LobbyCarousel& carousel, TaskSender& sender) : mCarousel(carousel), mSender(sender) {}

    void request();
    /// The first answer shows at once, and announces nothing.
    void showFirst(const Value& jackpots);
    /// Later ones wait for each card's timer.
    void receive(const Value& jackpots);
    void update(int dt);

    void updateJackpotTextfield(std::string_view sku, bool animate = true, bool mayAnnounce = true);
    /// Announces the largest jackpot that is hot, if any is.
    void announceHottest();

    /// A jackpot has turned hot and deserves a popup.
    Signal<const std::string& /*sku*/, double /*amount*/> announced;

private:
    struct Jackpot {
        double amount = 0;
        bool hot = false;
        /// Until the card's next refresh; none while there has never been an amount.
        std::optional<int> timeLeft;
    };

    static int drawRefreshInterval();

    const LobbyCarousel& mCarousel;
    TaskSender& mSender;
    /// By machine sku.
    OrderedMap<Jackpot> mJackpots;
    int mJackpotServerRequestTimer = JACKPOT_SERVER_REQUEST_INTERVAL;
};

} // namespace vespry
