/*
 * Writes the XML spin list for offline play, which has to fit every machine at once. The machines'
 * strips are first cut down to their common beginning, then random spins are drawn on that
 * shortened machine for each wish in turn until one passes the check against all real machines.
 * The jackpot spin is set by hand and leads the list.
 */
#include "OfflineSpins.h"

#include "base/Json.h"
#include "base/Random.h"
#include "server/ServerError.h"
#include "server/game/SpinAnswer.h"

#include <algorithm>
#include <fmt/format.h>

namespace vespry::server {
namespace {

/// Few enough that nearly any bet covers the winning lines.
constexpr int LINES = 5;
/// The first spin, a jackpot, is also the window that the tutorial's machine opens with.
constexpr PerReel<int> JACKPOT_STOPS{10, 1, 9, 8, 4};

// What a spin in the list has to show, with the power-up, if any, whose effect is played on its
// window.
struct Wish {
    ForcedSpin spin;
    Powerup::Effect effect = Powerup::NONE;
};

constexpr Wish LOSS{};
constexpr Wish ONE_LINE{{ForcedSpin::ONE_LINE}};
constexpr Wish TWO_LINES{{ForcedSpin::SEVERAL_LINES}};
constexpr Wish WILD{{ForcedSpin::WITH_WILD}};
constexpr Wish FIVE{{ForcedSpin::FIVE_IN_A_ROW}};
constexpr Wish BIG_WIN{{ForcedSpin::BIG_WIN}};
constexpr Wish NEAR_MISS{{.scatters = 2, .bonusSymbols = 2}};
constexpr Wish FREE_SPINS{{.scatters = 4}};
constexpr Wish BONUS{{.bonusSymbols = 3, .bonusStages = 5}};
constexpr Wish BONUS_AND_LINE{{.lines = ForcedSpin::ONE_LINE, .bonusSymbols = 4, .bonusStages = 5}};
constexpr Wish QUAKE{{ForcedSpin::ONE_LINE}, Powerup::QUAKE};
constexpr Wish ANCHOR{{ForcedSpin::SEVERAL_LINES}, Powerup::ANCHOR};
constexpr Wish TWISTER{{ForcedSpin::ONE_LINE}, Powerup::TWISTER};

/// The free spins are used up before the list comes to the next bonus game.
constexpr std::array WISHES{ONE_LINE, LOSS,      TWO_LINES, BONUS, LOSS,   WILD,           NEAR_MISS, FREE_SPINS,
                            ONE_LINE, LOSS,      QUAKE,     LOSS,  ANCHOR, LOSS,           TWISTER,   LOSS,
                            FIVE,     NEAR_MISS, BIG_WIN,   LOSS,  QUAKE,  BONUS_AND_LINE, LOSS};

/// A machine whose strips are what those of all machines begin with.
Machine commonMachine(const GameRules& rules) {
    // A copy, since its strips are shortened below while the rules stay as they are.
    Machine common = rules.machines.get(rules.settings.tutorialMachine);
    for (const auto& [sku, machine] : rules.machines) {
        for (int reel = 0; reel < REELS; ++reel) {
            auto& strip = common.strips[reel];
            // Cuts the strip at the first symbol that differs: A B C D against A B X D leaves A B.
            // After the last machine only what all of them share remains.
            strip.erase(std::ranges::mismatch(strip, machine.strips[reel]).in1, strip.end());
            // The jackpot window takes ROWS symbols from its stop on, so the first reel, with stop
            // 10, needs at least 10 + ROWS common symbols.
            if (common.stripLength(reel) < JACKPOT_STOPS[reel] + ROWS)
                throw ServerError("the strips of machine " + sku + " begin unlike the others");
        }
    }
    return common;
}

bool suitsEveryMachine(const GameRules& rules, const Machine& common, const SpinResult& spin) {
    for (int reel = 0; reel < REELS; ++reel) {
        // A restarted spin also shows the window at its first stops, so the further of the two
        // stops counts for each reel.
        const int furthest = std::max(spin.window.stops[reel], spin.restart ? spin.restart->firstStops[reel] : 0);
        // Beyond the common part the real strips may differ, and the same stop would show other
        // symbols there.
        if (furthest + ROWS > common.stripLength(reel))
            return false;
    }
    return std::ranges::all_of(rules.machines, [&](const auto& entry) {
        const Machine& machine = entry.second;
        // The spin was played on LINES lines, but here each machine evaluates its full number. If
        // two lines won and a machine with more lines finds a third win, the spin is turned down.
        return evaluate(machine, spin.window.symbols(machine), machine.lineCount()).size() == spin.wins.size();
    });
}

SpinResult findSpin(const GameRules& rules, const Machine& common, const Wish& wish, Random& random) {
    constexpr int MAX_ATTEMPTS = 10'000;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // A fresh state for each attempt, so that nothing a rejected spin left in it reaches the
        // next one. The random generator does carry on, which makes the attempts differ.
        SpinState state;
        SpinResult spin = playSpin(rules, {common, {LINES, 1}, 0, wish.spin}, state, random);
        // Must be set before the check below, which reads the restart's stops.
        spin.restart = SecondChance(common, LINES, {.effect = wish.effect}, random).leadTo(spin.window);
        if (suitsEveryMachine(rules, common, spin))
            return spin;
    }
    throw ServerError("no spin suits every machine");
}

std::string spinElement(const Machine& machine, const SpinResult& spin) {
    return fmt::format("        <Spin>{}</Spin>\n", Json::write(describeSpin(machine, spin)));
}

std::string powerupList(std::string_view type, std::initializer_list<int> numbers) {
    std::string entries;
    for (const int number : numbers)
        entries += fmt::format("        <Powerup>{{\"sku\":\"powerup_{:02}\"}}</Powerup>\n", number);
    return fmt::format("    <Powerups type=\"{}\">\n{}    </Powerups>\n", type, entries);
}

} // namespace

std::string offlineSpins(const GameRules& rules) {
    const Machine common = commonMachine(rules);
    // The fixed seed makes the text repeatable. All wishes draw from this one generator in order,
    // so adding or changing a wish can alter every spin after it.
    SeededRandom random(1);
    const SpinResult jackpot{.window = {JACKPOT_STOPS, {common.lines.front().rows}}, .jackpotWon = common.jackpot.base};
    std::string spins = spinElement(common, jackpot);
    for (const Wish& wish : WISHES)
        spins += spinElement(common, findSpin(rules, common, wish, random));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- The spins and power-ups of offline play. Written by vespry-odds; see docs/odds.md. -->\n"
           "<Spins>\n    <Game reels=\"5\">\n" +
           spins + "    </Game>\n" + powerupList("SinglePlayer", {1, 1, 2, 1, 1, 3}) +
           powerupList("PvP", {1, 2, 3, 4, 5, 6}) + "</Spins>\n";
}

} // namespace vespry::server
