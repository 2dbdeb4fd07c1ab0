/*
 * Turns server answers, tutorial entries and real-money bet answers into spin objects, and deals
 * out two stored lists of spins in rotation. Each working reader notes the stops or visible rows,
 * then per reel where wilds, scatters and bonuses lie, and counts the scatters before any free
 * spins are awarded, because the scatter line depends on that count. The list loaders empty their
 * list, parse the JSON text inside each XML element and pass it to the same readers, whose
 * exceptions end the load.
 */
#include "slots/machine/SpinsSystem.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "base/Xml.h"
#include "core/resources/CResourceMng.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/machine/RealMoneyBets.h"
#include "slots/machine/reels/Reel.h"
#include "slots/online/BetableMng.h"
#include "slots/rules/MechanicDefinition.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace vespry {

namespace {

constexpr int SCATTERS_FOR_FREE_SPINS = 3;
/// Real money: three scatters win five free spins, and each further one five more.
constexpr int FREE_SPINS_PER_SCATTER = 5;
constexpr std::size_t REAL_MONEY_LINES = 20;

/// Empty when the key is absent.
std::vector<int> numbersOf(const Value& object, std::string_view key) {
    std::vector<int> numbers;
    // Empty text is left unsplit, so an absent list stays empty and readPerReel can tell it from a
    // list of values.
    if (const std::string text = object[key].toText(); !text.empty()) {
        for (const std::string& entry : split(text, ","))
            numbers.push_back(toInt(parseNumber(entry)));
    }
    return numbers;
}

// The list must already have one entry per reel, as its size is what the result is fitted to. For
// five reels, an absent key gives five times whenAbsent, "1,2" gives 1, 2, 0, 0, 0, and surplus
// entries are cut off.
void readPerReel(std::vector<int>& list, const Value& object, std::string_view key, int whenAbsent) {
    std::vector<int> numbers = numbersOf(object, key);
    numbers.resize(list.size(), numbers.empty() ? whenAbsent : 0);
    list = std::move(numbers);
}

// Counts reels rather than symbols, since each list holds one row per reel and a negative row
// means none: rows 0, -1, 2, -1, 1 count as three.
void countSpecialSymbols(Spin& spin) {
    const auto isRow = [](int row) { return row >= 0; };
    spin.numScatters = static_cast<int>(std::ranges::count_if(spin.scatters, isRow));
    spin.numBonus = static_cast<int>(std::ranges::count_if(spin.bonus, isRow));
}

void readStalls(Spin& spin, const Value& object) {
    const auto reelOf = [&](std::string_view key) { return object[key].isNone() ? Spin::NONE : object[key].toInt(); };
    const int anchored = reelOf("anc");
    const int twisted = reelOf("twist");
    if (anchored != Spin::NONE)
        spin.effect = Reel::EFFECT_ANCHOR;
    // Comes second, so the twist decides the effect when both keys are present.
    if (twisted != Spin::NONE)
        spin.effect = Reel::EFFECT_TWIST;
    readPerReel(spin.row_minus1, object, "row-1", Spin::NONE);
    for (int reel = 0; reel < spin.reels; ++reel) {
        // The anchor marks every reel except the one named, the twister only the one named: of
        // five reels, "anc" 2 marks 0, 1, 3 and 4, and "twist" 2 marks 2.
        spin.anchor[reel] = anchored >= 0 && anchored != reel;
        spin.twister[reel] = twisted == reel;
    }
}

// Line and prize are added in pairs and share an index. This runs before the scatter and bonus
// lines are added, because those bring no entry in prizes.
void readPrizes(Spin& spin, const Value& object) {
    for (const Value& prize : object["prizes"].list()) {
        spin.winningLines.push_back(prize["betline"].toText());
        spin.prizes.push_back(prize["prize"].toNumber(0));
    }
}

// Needs numScatters. The count is stored in any case, but two scatters with ten free spins add no
// scatter line.
void awardFreeSpins(Spin& spin, double count) {
    spin.freeSpins = count;
    if (count > 0 && spin.numScatters >= SCATTERS_FOR_FREE_SPINS)
        spin.winningLines.emplace_back(Spin::SCATTER_LINE);
}

void readBonus(Spin& spin, const Value& object) {
    if (!object["isbonus"].truthy())
        return;
    spin.isBonus = true;
    spin.winningLines.emplace_back(Spin::BONUS_LINE);
    spin.bonusPrize = object["bonusprize"].toNumber(0);
    if (!object["playablestages"].isNone())
        spin.playableStages = object["playablestages"].toInt();
}

void readJackpot(Spin& spin, const Value& object) {
    if (object["jackpotAmount"].truthy())
        spin.jackpotAmount = object["jackpotAmount"].toInt();
    spin.jackpotWin = object["jackpotWin"].truthy();
    spin.isMachineHot = object["isJackpotHot"].truthy();
    if (object["winner"].truthy())
        spin.jackpotWinnerData = object["winner"];
}

/// Notes on each reel the first row that shows the symbol.
void findSymbol(std::vector<int>& rows, const ForcedSpin& spin, int symbol) {
    for (int reel = 0; reel < spin.reels; ++reel) {
        const std::array column{spin.frow0[reel], spin.frow1[reel], spin.frow2[reel]};
        const auto found = std::ranges::find(column, symbol);
        rows[reel] = found == column.end() ? Spin::NONE : static_cast<int>(found - column.begin());
    }
}

// Text that does not parse becomes a default Value, which leaves it to the readers to reject an
// entry without its rows.
Value objectOf(const XmlNode& element) {
    return Json::parse(element.text).value_or(Value());
}

template <class List>
typename List::value_type nextOf(const List& spins, int& cursor) {
    if (spins.empty())
        throw std::logic_error("The list of local spins is empty");
    // The cursor moves before it is used, so a start at -1 yields the first spin; three spins then
    // come as 0, 1, 2, 0.
    cursor = wrapIndex(cursor + 1, static_cast<int>(spins.size()));
    return spins[cursor];
}

} // namespace

std::shared_ptr<Spin> SpinsSystem::getSpinFromObject(const Value& object) {
    const std::vector<int> stops = numbersOf(object, "row0");
    if (stops.empty())
        throw SpinError("The spin has no \"row0\"");
    // The number of stops fixes the reel count, to which readPerReel fits the other lists: "4,7,1"
    // makes three reels.
    auto spin = create<Spin>(static_cast<int>(stops.size()));
    spin->row0 = stops;
    readPerReel(spin->offset, object, "of", 0);
    readPerReel(spin->wilds, object, "wilds", Spin::NONE);
    readPerReel(spin->scatters, object, "scatters", Spin::NONE);
    readPerReel(spin->bonus, object, "bonus", Spin::NONE);
    countSpecialSymbols(*spin);
    readStalls(*spin, object);

    readPrizes(*spin, object);
    awardFreeSpins(*spin, object["freespins"].toNumber(0));
    readBonus(*spin, object);
    readJackpot(*spin, object);
    spin->finalBalance = object["coins"].toNumber();
    spin->finalXPBalance = object["xp"].toNumber();
    return spin;
}

std::shared_ptr<Spin> SpinsSystem::getSpinFromXML(const XmlNode&) {
    throw SpinError("No longer supported");
}

std::shared_ptr<TutorialSpin> SpinsSystem::getTutorialSpinFromObject(const Value& object,
                                                                     const MechanicDefinition& mechanic) {
    const auto rowOf = [&](std::string_view key) {
        std::vector<int> symbols = numbersOf(object, key);
        // findSymbol indexes all three rows by reel, so a shorter row would be read past its end.
        if (std::ssize(symbols) != ForcedSpin::REEL_COUNT)
            throw SpinError(fmt::format("\"{}\" of a tutorial spin must name five symbols", key));
        return symbols;
    };
    auto spin = create<TutorialSpin>();
    spin->frow0 = rowOf("frow0");
    spin->frow1 = rowOf("frow1");
    spin->frow2 = rowOf("frow2");
    readPerReel(spin->offset, object, "of", 0);
    findSymbol(spin->wilds, *spin, mechanic.getWildSymbol());
    findSymbol(spin->scatters, *spin, mechanic.getScatterSymbol());
    findSymbol(spin->bonus, *spin, mechanic.getBonusSymbol());
    countSpecialSymbols(*spin);
    readPrizes(*spin, object);
    readBonus(*spin, object);
    return spin;
}

std::shared_ptr<BetableSpin> SpinsSystem::getBetableSpinFromBetResponse(const Window& window, const Value& bet) {
    auto spin = create<BetableSpin>();
    if (bet["payout"].toText() != "0.00") {
        const ValueList& outcomes = bet["outcomes"].list();
        for (std::size_t line = 0; line < std::min(outcomes.size(), REAL_MONEY_LINES); ++line) {
            if (outcomes[line]["outcome"].toText() == "win" && outcomes[line]["payline"].truthy())
                spin->winningLines.push_back(RealMoneyBets::lineSku(static_cast<int>(line)));
        }
    }
    // One total for the whole bet, so its index does not match the entries of winningLines.
    spin->prizes = {bet["payout"].toNumber(0)};

    spin->frow0.assign(window[0].begin(), window[0].end());
    spin->frow1.assign(window[1].begin(), window[1].end());
    spin->frow2.assign(window[2].begin(), window[2].end());
    findSymbol(spin->wilds, *spin, BetableMng::betableWildSymbol);
    findSymbol(spin->scatters, *spin, BetableMng::betableScatterSymbol);
    findSymbol(spin->bonus, *spin, BetableMng::betableBonusSymbol);
    countSpecialSymbols(*spin);
    // Three scatters give (3 - 3 + 1) * 5 = 5 and five give 15; with two or fewer, max keeps the
    // count at 0.
    awardFreeSpins(*spin, std::max(spin->numScatters - SCATTERS_FOR_FREE_SPINS + 1, 0) * FREE_SPINS_PER_SCATTER);
    return spin;
}

void SpinsSystem::init(int fileIndex) {
    readSpins(CResourceMng::getInstance().getXML(FILES_ARRAY.at(fileIndex), ResourceConstants::GROUP_USERDATA));
}

void SpinsSystem::initTutorial(const MechanicDefinition& mechanic) {
    readTutorialSpins(CResourceMng::getInstance().getXML(TUTORIAL_FILE), mechanic);
}

void SpinsSystem::readSpins(const XmlNode& document) {
    mSpins.clear();
    for (const XmlNode* game : document.childrenNamed("Game")) {
        for (const XmlNode* element : game->childrenNamed("Spin")) {
            const auto spin = getSpinFromObject(objectOf(*element));
            // Filed by the spin's own reel count, so one file can serve machines of different
            // widths.
            mSpins[spin->reels].push_back(spin);
        }
    }
}

void SpinsSystem::readTutorialSpins(const XmlNode& document, const MechanicDefinition& mechanic) {
    mTutorialSpins.clear();
    for (const XmlNode* element : document.childrenNamed("Spin"))
        mTutorialSpins.push_back(getTutorialSpinFromObject(objectOf(*element), mechanic));
}

std::shared_ptr<Spin> SpinsSystem::getNextSpin(int reelCount) {
    // One cursor serves the lists of all reel counts. A count without spins gets an empty list
    // from the map, which nextOf answers with its exception.
    auto spin = nextOf(mSpins[reelCount], mCurrentSpinIndex);
    spin->reset();
    return spin;
}

std::shared_ptr<TutorialSpin> SpinsSystem::getNextTutorialSpin() {
    return nextOf(mTutorialSpins, mCurrentTutorialSpinIndex);
}

} // namespace vespry
