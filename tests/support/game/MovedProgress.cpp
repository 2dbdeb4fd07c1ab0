/*
 * Logs in with the social account, then changes account twice, noting each player's id while that
 * account is the one in play.
 */
#include "support/game/MovedProgress.h"

#include "server/Controls.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

namespace vespry::MovedProgress {

Accounts connectAnUnplayedSocialAccount(GameDriver& game, Progress guest) {
    Accounts accounts;
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    accounts.social = game.player().getID();
    // Puts the social account back into its tutorial before the game leaves it.
    game.controls().editPlayer([](server::Player& player) { player.tutorialCompleted = false; });
    const std::int64_t xp = game.controls().xpOfLevel(guest.level);
    // Must come before the first change of account, during which the server makes the guest.
    game.controls().prepareNewPlayers([xp, coins = guest.coins](server::Player& player) {
        player.xp = xp;
        player.coins = coins;
    });
    LobbyWalk::changeAccount(game);
    accounts.guest = game.player().getID();
    LobbyWalk::changeAccount(game);
    return accounts;
}

} // namespace vespry::MovedProgress
