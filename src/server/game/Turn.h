#pragma once

#include "server/World.h"

#include <optional>
#include <string>

namespace vespry::server {

/// One request's work on one player: loads the player, books what the rules give, and stores the outcome.
class Turn {
public:
    Turn(World& world, AccountId account, std::string baseUrl);

    /// Writes the player back when anything has changed.
    void save();

    /// The level that the client takes amounts from.
    const Level& level() const { return rules.level(player.level); }
    /// None for a guest.
    std::optional<Identity> socialUser() const { return world.identities.socialUserOf(account); }
    int neighbourCount() const;
    std::string name() const;

    /// Pays the reward of a level that is higher than the last one paid; those between are passed over.
    void reachLevel(const Level& reached);
    /// Adds what the tutorial's scripted spins win, unless the player has had that.
    void bookTutorial();
    void closeBonusGame(Coins won);
    /// For when the answer tells the client the balance.
    void payOwedCoins();
    void addPowerups(const PowerupStock& stock);

    /// Starts a timer again, if its period is over; otherwise turns the packet down.
    void restartTimer(std::optional<Millis>& startedAt, Millis period) const;

    World& world;
    const GameRules& rules;
    const AccountId account;
    const std::string baseUrl;
    const Millis now;
    Player player;

private:
    Player mStored;
};

} // namespace vespry::server
