#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vespry {

class Driver;
class GameDriver;

/// The number in a text that is shown, such as "33,600" or "You have received 1400 coins!"; -1 when it holds none.
std::int64_t shownNumber(const Driver& driver, std::string_view path);

/// Where the player's coins, experience and power-ups differ from what the game's own server holds for the account, in
/// a sentence each; empty when the two sides agree. Throws when no player has logged in.
std::string differencesFromServer(const GameDriver& game);

/// Gives the real-money service a wallet of so many pounds, such as "12.5", in both of its economies.
void setRealMoneyWallet(const std::string& pounds);

} // namespace vespry
