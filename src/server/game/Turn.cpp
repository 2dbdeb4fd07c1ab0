/*
 * Works on a copy of the player that is loaded once, at the start. The methods change only that
 * copy, and nothing reaches the accounts until `save` finds it different from the state first
 * loaded. A packet turned down by an exception before then leaves the stored player as it was.
 */
#include "server/game/Turn.h"

#include "server/game/ProtocolError.h"
#include "server/game/Tutorial.h"
#include "server/social/FriendCircle.h"

#include <algorithm>
#include <utility>

namespace vespry::server {

Turn::Turn(World& world, AccountId account, std::string baseUrl)
    : world(world),
      rules(world.rules),
      account(account),
      baseUrl(std::move(baseUrl)),
      now(world.clock.now()),
      player(world.accounts.load(account)),
      mStored(player) {}

void Turn::save() {
    // The peak is raised before the comparison, so that it is stored too. It sees only the balance
    // at this point, not a higher one earlier in the turn.
    player.maxCoins = std::max(player.maxCoins, player.coins);
    if (player != mStored)
        world.accounts.save(account, player);
}

int Turn::neighbourCount() const {
    return FriendCircle(world, account).neighbourCount();
}

std::string Turn::name() const {
    const auto user = socialUser();
    return user ? user->name : "Guest";
}

// Going from level 3 straight to 6 pays the reward of 6 alone. Being told the same level again
// pays nothing, so callers may report it after every spin.
void Turn::reachLevel(const Level& reached) {
    if (reached.number <= player.level)
        return;
    player.level = reached.number;
    player.coins += reached.rewardCoins;
    for (int i = 0; i < reached.rewardPowerups; ++i) {
        const auto drawn = rules.powerups.begin() + world.dice.below(static_cast<int>(rules.powerups.size()));
        ++player.owedPowerups[drawn->first];
    }
}

void Turn::bookTutorial() {
    if (player.tutorialCompleted)
        return;
    // The flag is set as it is read, so a second call skips the replay but still closes the bonus
    // game.
    if (!std::exchange(player.tutorialBooked, true))
        replayTutorial(rules, player, [this](const Level& reached) { reachLevel(reached); });
    // Until the tutorial is complete the client does not report bonus games either.
    closeBonusGame(player.pendingBonus);
}

void Turn::closeBonusGame(Coins won) {
    player.coins += won;
    player.maxWinning = std::max(player.maxWinning, won);
    player.pendingBonus = player.pendingBonusSkip = 0;
}

void Turn::payOwedCoins() {
    player.coins += std::exchange(player.owedCoins, 0);
}

void Turn::addPowerups(const PowerupStock& stock) {
    for (const auto& [sku, count] : stock)
        player.powerups[sku] += count;
}

void Turn::restartTimer(std::optional<Millis>& startedAt, Millis period) const {
    // The client's timer starts when the player acts, this one when the action arrives, which resends may delay.
    constexpr Millis TOLERANCE = 5 * MINUTE;
    // A timer never started is ready now. With a period of 60 minutes begun at 0, an action at 57
    // passes but books 60 as the new start, so the next is due at 120; one at 70 books 70.
    const Millis readyAt = startedAt ? *startedAt + period : now;
    refuseUnless(now >= readyAt - TOLERANCE, ErrorCode::VALIDATION_ERROR, "it is too early");
    // Coming early gains nothing.
    startedAt = std::max(now, readyAt);
}

} // namespace vespry::server
