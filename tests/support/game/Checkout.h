#pragma once

#include <memory>
#include <string>

namespace vespry {

class CTransaction;
class GameDriver;
class LocalStore;

/// The player's side of a purchase at the local store: the store's own dialog, and the lock that the purchase service
/// holds until the purchase has ended.
///
///     game.tap("coins_0/btn_common_l");
///     checkout.acceptAtTheStore("coins_0", "text_value", "text_costs");
///     checkout.waitForUnlock();
class Checkout {
public:
    explicit Checkout(GameDriver& game) : mGame(game) {}

    LocalStore& store() const;

    /// As the shop asks for it.
    std::shared_ptr<CTransaction> buy(const std::string& sku, const std::string& type = "", double coins = 0);
    /// As the power-up info popup asks for the free pack.
    std::shared_ptr<CTransaction> takeFree(const std::string& sku);

    /// Whether the purchase lock dims the screen.
    bool isLocked() const;
    /// Until the lock has gone, which is when the purchase has ended one way or the other.
    void waitForUnlock();

    void answerStore(const std::string& button, const std::string& shot = "");
    /// The store's dialog names the product as the shop's cell does and asks the price that its label shows; then the
    /// player accepts.
    void acceptAtTheStore(const std::string& cell, const std::string& name, const std::string& price);

private:
    GameDriver& mGame;
};

} // namespace vespry
