/*
 * Compares what the screen, the client and the server say about a player's balances, and fills the
 * real-money wallet. Both sides' power-ups go through `stockOf` first, so that they can be
 * compared as plain lists. Nothing here runs a frame: the answers hold for the moment of the call.
 */
#include "support/game/Balances.h"

#include "slots/profile/BetableWallet.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/GameDriver.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <vector>

namespace vespry {

namespace {

/// "sku x count" by sku, leaving out those of none.
std::vector<std::string> stockOf(const auto& counts) {
    // The map sorts by sku, so the order in which each side lists its power-ups doesn't matter. A
    // count of 0 equals a missing entry: b=2, a=0 gives just "b x2".
    std::map<std::string, int> stock;
    for (const auto& [sku, count] : counts) {
        if (count != 0)
            stock[std::string(sku)] = count;
    }
    std::vector<std::string> described;
    for (const auto& [sku, count] : stock)
        described.push_back(fmt::format("{} x{}", sku, count));
    return described;
}

} // namespace

std::int64_t shownNumber(const Driver& driver, std::string_view path) {
    std::string digits;
    // Joins all digits of the text, so "33,600" gives 33600, but "2 x 50" would give 250. The text
    // should hold a single whole number.
    for (const char each : driver.text(path)) {
        if (std::isdigit(static_cast<unsigned char>(each)))
            digits += each;
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

std::string differencesFromServer(const GameDriver& game) {
    const ProfilePlayer& client = game.player();
    const server::Player server = game.controls().player();
    std::string differences;
    // The client's amount is rounded before it is compared: 99.6 matches 100 on the server.
    if (std::llround(client.getCoins()) != server.coins)
        differences += fmt::format("the player has {:.0f} coins and the server {}. ", client.getCoins(), server.coins);
    if (std::llround(client.getXP()) != server.xp)
        differences += fmt::format("the player has {:.0f} experience and the server {}. ", client.getXP(), server.xp);
    const auto clientStock = stockOf(client.getAllPowerupsTotalAmount());
    const auto serverStock = stockOf(server.powerups);
    if (clientStock != serverStock) {
        differences += fmt::format("the player has the power-ups {} and the server {}. ", fmt::join(clientStock, ","),
                                   fmt::join(serverStock, ","));
    }
    return differences;
}

void setRealMoneyWallet(const std::string& pounds) {
    // The amount goes in as a JSON string, as it is: "12.5" becomes {"balance":"12.5"}, once for
    // each economy.
    const std::string balance = R"({"balance":")" + pounds + R"("})";
    BetableWallet::getInstance().text = R"({"sandbox":)" + balance + R"(,"real":)" + balance + "}";
}

} // namespace vespry
