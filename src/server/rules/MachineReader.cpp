/*
 * Builds the table of slot machines from five XML rules files. readMachines loads the four shared
 * files once into MechanicFiles, then walks the machine definitions: fill adds symbols, strips,
 * prizes and lines, readFeatures the bonus courses and jackpot, readLocks what opens the machine.
 * Each step writes into the same Machine, and fill needs its mechanic sku set beforehand. A bad
 * value throws through the RulesEntry it was read from, so no partly read table is returned.
 */
#include "server/rules/MachineReader.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/rules/RulesFile.h"

#include <algorithm>

namespace vespry::server {
namespace {

/// A quake moves a reel by up to three rows either way, and must not go round.
constexpr std::size_t MIN_STRIP_LENGTH = 7;

// Yields indices from 0 to limit - 1. Only the upper bound is checked here, because numbers() has
// already refused negative and non-finite values.
std::vector<int> indicesBelow(int limit, const RulesEntry& entry, std::string_view key) {
    std::vector<int> indices;
    for (const double number : entry.numbers(key)) {
        entry.expect(number < limit, "has a number that is too large");
        indices.push_back(toInt(number));
    }
    return indices;
}

// Turns a list of any length into the fixed five-reel array. The size check must precede the copy,
// which would otherwise write past the end of result or leave reels unset.
template <class T>
PerReel<T> perReel(const RulesEntry& entry, const std::vector<T>& items) {
    entry.expect(items.size() == REELS, "has a list without one item for each of five reels");
    PerReel<T> result;
    std::ranges::copy(items, result.begin());
    return result;
}

// With the name "wild" this reads "wildSymbol", which may be absent, and "wildChances", which may
// not: an absent list is empty and fails the size check in perReel.
SpecialSymbol readSpecial(const RulesEntry& mechanic, const std::string& name, int defaultSymbol) {
    const SpecialSymbol special{mechanic.whole(name + "Symbol", defaultSymbol),
                                perReel(mechanic, mechanic.numbers(name + "Chances"))};
    mechanic.expect(special.symbol < SYMBOLS && std::ranges::max(special.chances) < 1, "has a bad " + name);
    return special;
}

// The day comes first: "24/12" is 24 December. There is no year, so ok() accepts 29/2 but refuses
// 31/4.
std::chrono::month_day readDay(const RulesEntry& entry, std::string_view key) {
    const auto halves = split(entry.text(key), "/");
    const auto day =
        std::chrono::month(toInt(parseNumber(halves.back()))) / std::chrono::day(toInt(parseNumber(halves.front())));
    entry.expect(day.ok(), "has a bad date");
    return day;
}

// Conditions other than these two are passed over. "unlockLevel" wins over "level", and 0 stands
// when both are absent. The season does not depend on "unlockCondition", but an "unlockDate" makes
// "lockDate" required.
void readLocks(const RulesEntry& entry, Machine& machine) {
    for (const std::string& condition : entry.list("unlockCondition")) {
        if (condition == "level")
            machine.unlockLevel = entry.whole("unlockLevel", entry.number("level", 0));
        else if (condition == "neighbours")
            machine.unlockNeighbours = entry.whole("neighbours", 0);
    }
    if (entry.has("unlockDate"))
        machine.season = Season{readDay(entry, "unlockDate"), readDay(entry, "lockDate")};
}

void readFeatures(const RulesEntry& entry, const RulesEntry& settings, Machine& machine) {
    // An item "50:3" becomes a course with prize 50 and weight 3.
    for (const auto& [prize, weight] : entry.pairs("bonusParams")) {
        machine.bonusCourses.push_back({toInt(parseNumber(prize)), toInt(weight)});
        entry.expect(machine.bonusCourses.back().prize > 0 && weight >= 1, "has a bad \"bonusParams\"");
    }
    entry.expect(!machine.bonusCourses.empty(), "has no \"bonusParams\"");

    // Base amount and round length belong to the machine; the other four values come from the
    // settings and are the same for all machines.
    machine.jackpot = {.base = toInt64(entry.number("jackpotBaseAmount")),
                       .round = entry.whole("jackpotRoundMinutes") * MINUTE,
                       .peak = settings.number("jackpotMultiplier"),
                       .hotFrom = settings.number("hotIndicator"),
                       .stakeShare = settings.number("jackpotSpinPayout"),
                       .payback = settings.number("jackpotReturn")};
    entry.expect(machine.jackpot.base > 0 && machine.jackpot.round > 0 && machine.jackpot.peak > 1,
                 "has a jackpot that cannot grow");
}

/// The files that a machine refers to.
class MechanicFiles {
public:
    explicit MechanicFiles(const std::filesystem::path& folder)
        : mMechanics(readRulesFile(folder, "mechanicDefinitions")),
          mReels(readRulesFile(folder, "reelDefinitions")),
          mLines(readRulesFile(folder, "lineDefinitions")),
          mPrizes(readRulesFile(folder, "prizeDefinitions")) {}

    void fill(const RulesEntry& entry, Machine& machine) const {
        constexpr int DEFAULT_SCATTER = 9;
        constexpr int DEFAULT_WILD = 10;
        constexpr int DEFAULT_BONUS = 11;
        const RulesEntry& mechanic = entry.refer(mMechanics, machine.mechanic);
        machine.wild = readSpecial(mechanic, "wild", DEFAULT_WILD);
        machine.scatter = readSpecial(mechanic, "scatter", DEFAULT_SCATTER);
        machine.bonus = readSpecial(mechanic, "bonus", DEFAULT_BONUS);
        fillStrips(mechanic, machine);
        fillPrizes(machine);

        auto lines = mechanic.list("lines");
        const int available = entry.whole("availableLines");
        entry.expect(available > 0 && available <= std::ssize(lines), "has a bad \"availableLines\"");
        // The check above lets resize only shorten: of 20 listed lines and 9 available, the first
        // 9 stay.
        lines.resize(available);
        for (const std::string& sku : lines) {
            const RulesEntry& line = mechanic.refer(mLines, sku);
            machine.lines.push_back({sku, perReel(line, indicesBelow(ROWS, line, "positions"))});
        }
    }

private:
    void fillStrips(const RulesEntry& mechanic, Machine& machine) const {
        const auto skus = perReel(mechanic, mechanic.list("reels"));
        for (int reel = 0; reel < REELS; ++reel) {
            const RulesEntry& entry = mechanic.refer(mReels, skus[reel]);
            machine.strips[reel] = indicesBelow(SYMBOLS, entry, "sequence");
            entry.expect(machine.strips[reel].size() >= MIN_STRIP_LENGTH, "is too short");
        }
    }

    // Prizes do not depend on the mechanic: every machine gets the same table. The count is itself
    // the index, so five of a kind is stored at 5. Rows with a "service" are range-checked but
    // left out.
    void fillPrizes(Machine& machine) const {
        for (const auto& [sku, row] : mPrizes) {
            const int symbol = row.whole("symbol");
            const int count = row.whole("ocurrences");
            row.expect(symbol < SYMBOLS && count <= REELS, "is out of range");
            if (!row.has("service"))
                machine.prizes[symbol][count] = row.whole("prize");
        }
    }

    RulesFile mMechanics;
    RulesFile mReels;
    RulesFile mLines;
    RulesFile mPrizes;
};

} // namespace

OrderedMap<Machine> readMachines(const std::filesystem::path& folder, const RulesEntry& settings) {
    const MechanicFiles mechanics(folder);
    OrderedMap<Machine> machines;
    for (const auto& [sku, entry] : readRulesFile(folder, "machineDefinitions")) {
        if (entry.text("service", "slots") != "slots")
            continue;
        Machine machine{.sku = sku, .skin = entry.text("assets"), .mechanic = entry.text("mechanicSku")};
        mechanics.fill(entry, machine);
        readFeatures(entry, settings, machine);
        readLocks(entry, machine);
        machines.set(sku, std::move(machine));
    }
    return machines;
}

} // namespace vespry::server
