#include "server/game/Actions.h"
#include "server/game/SpinAnswer.h"
#include "server/social/Pictures.h"

#include <algorithm>
#include <chrono>

namespace vespry::server::Actions {
namespace {

/// The client goes by its own time zone, and may still be at the machine when the season ends.
bool isInSeason(const Season& season, Millis now) {
    using namespace std::chrono;
    constexpr days GRACE{1};
    const sys_days today = floor<days>(sys_time<milliseconds>(milliseconds(now)));
    return std::ranges::any_of(std::array{today - GRACE, today, today + GRACE}, [&](const year_month_day& date) {
        const month_day day = date.month() / date.day();
        return season.opens > season.closes ? day >= season.opens || day < season.closes
                                            : day >= season.opens && day < season.closes;
    });
}

bool isOpen(const Turn& turn, const Machine& machine, const Level& level) {
    if (std::ranges::count(turn.player.earlyUnlockedMachines, machine.sku) > 0)
        return true;
    return level.number >= machine.unlockLevel && (!machine.season || isInSeason(*machine.season, turn.now)) &&
           (machine.unlockNeighbours == 0 || turn.neighbourCount() >= machine.unlockNeighbours);
}

/// Free spins pay at the wager that won them, whatever the request says; those that do not know it yet take the
/// request's.
Wager freeSpinsWager(Turn& turn, const Wager& asked, const std::string& askedBet) {
    Player& player = turn.player;
    if (const Coins* bet = turn.rules.bets.find(player.freeSpinsBet); bet && player.freeSpinsLines > 0)
        return {player.freeSpinsLines, *bet};
    player.freeSpinsLines = asked.lines;
    player.freeSpinsBet = askedBet;
    return asked;
}

Wager checkWager(Turn& turn, const Machine& machine, const Arguments& args) {
    const std::int64_t lines = args.whole("lines");
    refuseUnless(lines >= 1 && lines <= machine.lineCount() && args.text("mechanic") == machine.mechanic,
                 ErrorCode::INVALID_PARAMETERS, "the lines or the mechanic are not this machine's");
    Wager wager{static_cast<int>(lines), args.entry("bet", turn.rules.bets)};
    if (turn.player.spinState.freeSpins > 0)
        wager = freeSpinsWager(turn, wager, args.text("bet"));
    const Player& player = turn.player;
    const Level& level = turn.rules.levelByXp(player.xp);
    refuseUnless(isOpen(turn, machine, level), ErrorCode::NOT_ENOUGH_EXPERIENCE, "the machine is locked");
    refuseUnless(wager.bet <= level.maxBet, ErrorCode::NOT_ENOUGH_EXPERIENCE, "the bet is too high for the level");
    refuseUnless(player.spinState.freeSpins > 0 || wager.total() <= player.coins, ErrorCode::NOT_ENOUGH_CURRENCY,
                 "the bet is more than the balance");
    return wager;
}

std::optional<ForcedSpin> takeForcedSpin(World& world) {
    if (world.forcedSpins.empty())
        return std::nullopt;
    const ForcedSpin forced = world.forcedSpins.front();
    world.forcedSpins.pop_front();
    return forced;
}

void book(Player& player, const Wager& wager, const SpinResult& result) {
    player.coins += result.payout - result.cost;
    player.xp += result.cost;
    if (result.bonusPrize > 0) {
        player.pendingBonus = result.bonusPrize * wager.bet;
        player.pendingBonusSkip = wager.total();
    }
    ++player.totalSpins;
    player.maxWinning = std::max(player.maxWinning, result.payout);
    player.maxCoins = std::max(player.maxCoins, player.coins);
}

/// The client announces a winner as somebody else.
void addWinner(const Turn& turn, ValueMap& answer) {
    const auto winner = turn.world.jackpots.recentWinner();
    if (!winner || winner->account == turn.account)
        return;
    ValueMap record{{"ts", winner->time}, {"name", winner->name}};
    if (!winner->socialId.empty())
        record.set("profilePic", Pictures::portraitUrl(turn.baseUrl, winner->socialId));
    answer.set("winner", std::move(record));
}

/// Each power-up in stock is as likely as any other. With none, the last one stays named.
void drawNextPowerup(Turn& turn) {
    std::vector<std::string> owned;
    for (const auto& [sku, count] : turn.player.powerups)
        owned.insert(owned.end(), count, sku);
    if (!owned.empty())
        turn.player.nextPowerup = turn.world.dice.pick(owned);
}

} // namespace

ValueMap zero(Turn& turn, const Arguments& args) {
    // These stops are on every strip.
    constexpr std::string_view OPENING_STOPS = "6,1,4,0,3";
    Player& player = turn.player;
    // Without a machine, the one played last opens again.
    if (args.has("machine"))
        player.sitAt(args.entry("machine", turn.rules.machines).sku);
    turn.payOwedCoins();
    // What the last visit left unfinished: a bonus game counts as skipped, and a power-up is over.
    turn.closeBonusGame(player.pendingBonusSkip);
    player.spinState.endPowerup();
    if (!player.powerups.contains(player.nextPowerup))
        drawNextPowerup(turn);
    ValueMap answer{{"row0", OPENING_STOPS},
                    {"coins", player.coins},
                    {"xp", player.xp},
                    {"freespins", player.spinState.freeSpins},
                    {"powup", player.nextPowerup}};
    // The client plays them at this wager.
    if (player.spinState.freeSpins > 0 && player.freeSpinsLines > 0) {
        answer.set("freespinsLines", player.freeSpinsLines);
        answer.set("freespinsBet", player.freeSpinsBet);
    }
    return answer;
}

ValueMap spin(Turn& turn, const Arguments& args) {
    World& world = turn.world;
    Player& player = turn.player;
    turn.bookTutorial();
    turn.payOwedCoins();
    const Machine& machine = args.entry("machine", turn.rules.machines);
    player.sitAt(machine.sku);
    const Wager wager = checkWager(turn, machine, args);

    const SpinOrder order{machine, wager, world.jackpots.read(machine).amount, takeForcedSpin(world)};
    const bool wasFree = player.spinState.freeSpins > 0;
    const SpinResult result = playSpin(turn.rules, order, player.spinState, world.dice);
    if (player.spinState.freeSpins == 0) {
        player.freeSpinsLines = 0;
        player.freeSpinsBet.clear();
    } else if (!wasFree) {
        player.freeSpinsLines = wager.lines;
        player.freeSpinsBet = args.text("bet");
    }
    book(player, wager, result);
    if (result.jackpotWon > 0)
        world.jackpots.pay(machine, {turn.now, turn.account, turn.name(), turn.socialUser().value_or(Identity{}).id});
    else
        world.jackpots.addStake(machine, result.cost);

    ValueMap answer = describeSpin(machine, result);
    answer.set("coins", player.coins);
    answer.set("xp", player.xp);
    // The winning spin still shows the amount that it is about to win.
    const Jackpot jackpot = world.jackpots.read(machine);
    answer.set("jackpotAmount", result.jackpotWon > 0 ? result.jackpotWon : jackpot.amount);
    if (jackpot.isHot)
        answer.set("isJackpotHot", true);
    addWinner(turn, answer);
    return answer;
}

ValueMap usePowerup(Turn& turn, const Arguments& args) {
    Player& player = turn.player;
    turn.bookTutorial();
    const Powerup& powerup = args.entry("sku", turn.rules.powerups);
    const std::string sku = args.text("sku");
    if (const auto owned = player.powerups.find(sku); owned != player.powerups.end()) {
        if (--owned->second <= 0)
            player.powerups.erase(owned);
    } else {
        // One that was named while the stock was empty stays on the client's button when others arrive.
        refuseUnless(sku == player.nextPowerup && !player.powerups.empty(), ErrorCode::NOT_ENOUGH_CURRENCY,
                     "the power-up is not in stock");
    }
    player.spinState.startPowerup(sku, powerup.spins);
    ++player.powerupsUsed;
    drawNextPowerup(turn);
    return {{"sku", player.nextPowerup}};
}

ValueMap endBonusGame(Turn& turn, const Arguments& args) {
    Player& player = turn.player;
    const bool skipped = args.flag("skip");
    // Less than the prize is in order: the pick games round down, and the skill game pays by the hit.
    const Coins won = args.whole("coins");
    refuseUnless(player.pendingBonus > 0 && won <= player.pendingBonus, ErrorCode::VALIDATION_ERROR,
                 "no bonus game with that prize is under way");
    turn.closeBonusGame(skipped ? player.pendingBonusSkip : won);
    return {};
}

ValueMap jackpots(Turn& turn, const Arguments&) {
    ValueMap answer;
    for (const auto& [sku, machine] : turn.rules.machines) {
        const Jackpot jackpot = turn.world.jackpots.read(machine);
        answer.set(sku, ValueMap{{"amount", jackpot.amount}, {"isHot", jackpot.isHot}});
    }
    addWinner(turn, answer);
    return answer;
}

} // namespace vespry::server::Actions
