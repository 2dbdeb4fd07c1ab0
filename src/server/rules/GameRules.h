#pragma once

#include "base/OrderedMap.h"
#include "server/Units.h"
#include "server/accounts/Player.h"
#include "server/rules/Machine.h"

#include <optional>
#include <string>
#include <vector>

namespace vespry::server {

struct Level {
    std::string sku;
    int number = 1;
    std::int64_t minXp = 0;
    /// In coins per line.
    Coins maxBet = 0;
    Coins rewardCoins = 0;
    int rewardPowerups = 0;
    Coins collectAmount = 0;
    Coins collectFriendAmount = 0;
    Coins giftCoins = 0;
    std::int64_t giftXp = 0;
};

struct Powerup {
    /// `NONE` stands for the effects that only the client shows.
    enum Effect { NONE, MULTIPLY, REFUND, STREAK, TURBO, QUAKE, ANCHOR, TWISTER };

    Effect effect = NONE;
    /// As the rules file has it.
    std::string effectName;
    /// The number of counted spins that it lasts.
    int spins = 0;
    double factor = 1;
    /// Turbo: the free spins that each counted spin awards.
    int extraSpins = 0;
    /// Quake, anchor and twister: how many other windows a lost spin may choose from.
    int tries = 1;
};

/// Anything that the shop sells. The fields that do not apply to it are empty.
struct Product {
    bool isFree = false;
    /// The free power-up pack: the time between two collections.
    Millis cooldown = 0;
    Coins coins = 0;
    int cards = 0;
    std::string machine;
    /// Skus of power-up pack contents, of which one is drawn.
    std::vector<std::string> variants;
    /// Skus of other products, each as often as the bundle holds it.
    std::vector<std::string> bundle;
};

struct CardPrize {
    double coins = 0;
    /// `coins` counts collect bonuses of the player's level.
    bool inflates = true;
    int powerups = 0;
    int cards = 0;
};

struct ScratchCard {
    /// What successive cards win.
    std::vector<CardPrize> sequence;
    std::vector<std::string> powerups;
};

struct Gift {
    enum Reward { NOTHING, COINS, EXPERIENCE, MYSTERY };

    Reward reward = NOTHING;
    int amount = 0;
    /// Multiples of the level's coin gift, of which one is drawn.
    std::vector<double> mysteryFactors;
};

/// A spin of the tutorial, which the client plays without the server.
struct TutorialSpin {
    Grid symbols{};
    int lines = 0;
    Coins bet = 0;
    /// The tutorial's power-up is fired before this spin.
    bool firesPowerup = false;
    /// Line sku to prize, in bets per line.
    OrderedMap<int> prizes;
    /// In bets per line; 0 when the spin starts no bonus game.
    int bonusPrize = 0;
};

struct Settings {
    Coins initialCoins = 0;
    PowerupStock initialPowerups;
    std::string tutorialMachine;
    std::string tutorialPowerup;
    /// A win of this many bets per line is a big one.
    int bigWin = 0;
    Millis collectBonusPeriod = 0;
    Millis freeCardPeriod = 0;
    Coins likeBonus = 0;
    int friendCollectLimit = 0;
    Coins coinsPerSuiteCash = 0;
};

/// What the server needs of the rules files that it shares with the client. The tables go by sku.
struct GameRules {
    Settings settings;
    OrderedMap<Machine> machines;
    /// Coins per line.
    OrderedMap<Coins> bets;
    /// From level 1 up, without gaps.
    std::vector<Level> levels;
    OrderedMap<Powerup> powerups;
    OrderedMap<PowerupStock> packContents;
    OrderedMap<Product> products;
    ScratchCard freeCard;
    ScratchCard paidCard;
    OrderedMap<Gift> gifts;
    /// The path of each feed's picture, with its placeholders.
    OrderedMap<std::string> feeds;
    std::vector<TutorialSpin> tutorial;

    const Level& levelByXp(std::int64_t xp) const;
    /// The nearest one when there is no such level.
    const Level& level(int number) const;
};

} // namespace vespry::server
