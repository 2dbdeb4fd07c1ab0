/*
 * Turns a player into JSON and back, and moves free spins between machines. Writing and reading
 * both walk `forEachField`, which passes each stored name with its field to a visitor; `toValue`
 * and `read` then convert by the field's type. A new field needs a line in that list, and a new
 * kind of type needs a matching conversion in both directions.
 */
#include "server/accounts/Player.h"

#include "base/Json.h"
#include "server/ServerError.h"

namespace vespry::server {
namespace {

/// The one list of stored fields, for writing and reading alike.
template <class AnyPlayer, class Visitor>
void forEachField(AnyPlayer& player, Visitor visit) {
    // These names are the keys in stored accounts. Renaming one makes the old value go unread, and
    // the field falls back to its default.
    visit("coins", player.coins);
    visit("xp", player.xp);
    visit("level", player.level);
    visit("powerups", player.powerups);
    visit("nextPowerup", player.nextPowerup);
    visit("earlyUnlockedMachines", player.earlyUnlockedMachines);
    visit("suiteCash", player.suiteCash);
    visit("freeSpins", player.spinState.freeSpins);
    visit("machine", player.machine);
    visit("freeSpinsLines", player.freeSpinsLines);
    visit("freeSpinsBet", player.freeSpinsBet);
    visit("waitingFreeSpins", player.waitingFreeSpins);
    visit("activePowerup", player.spinState.powerup);
    visit("powerupSpinsLeft", player.spinState.powerupSpinsLeft);
    visit("winStreak", player.spinState.winStreak);
    visit("pendingBonus", player.pendingBonus);
    visit("pendingBonusSkip", player.pendingBonusSkip);
    visit("paidCards", player.paidCards);
    visit("freeCardIndex", player.freeCardIndex);
    visit("paidCardIndex", player.paidCardIndex);
    visit("owedCoins", player.owedCoins);
    visit("owedPowerups", player.owedPowerups);
    visit("owedCards", player.owedCards);
    visit("bonusCollectedAt", player.bonusCollectedAt);
    visit("freePackTakenAt", player.freePackTakenAt);
    visit("freeCardTakenAt", player.freeCardTakenAt);
    visit("tutorialCompleted", player.tutorialCompleted);
    visit("tutorialBooked", player.tutorialBooked);
    visit("scratchCardTutorialShown", player.scratchCardTutorialShown);
    visit("music", player.music);
    visit("fx", player.fx);
    visit("quality", player.quality);
    visit("createdAt", player.createdAt);
    visit("totalSpins", player.totalSpins);
    visit("maxWinning", player.maxWinning);
    visit("maxCoins", player.maxCoins);
    visit("powerupsUsed", player.powerupsUsed);
    visit("feedsPosted", player.feedsPosted);
}

// Takes the types that convert to `Value` directly. The overloads below win for the containers
// they name.
template <class Field>
Value toValue(const Field& field) {
    return field;
}

Value toValue(const std::vector<std::string>& texts) {
    return ValueList(texts.begin(), texts.end());
}

Value toValue(const PowerupStock& stock) {
    ValueMap counts;
    for (const auto& [sku, count] : stock)
        counts.set(sku, count);
    return counts;
}

Value toValue(const std::map<std::string, FreeSpinSeries>& waiting) {
    ValueMap machines;
    for (const auto& [sku, series] : waiting)
        machines.set(sku, ValueMap{{"spins", series.spins}, {"lines", series.lines}, {"bet", series.bet}});
    return machines;
}

// Containers are added to, not cleared first, so the field must start out empty, as it does in the
// new player of `fromJson`.
template <class Field>
void read(const Value& value, Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        field = value.toText();
    } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
        for (const Value& item : value.list())
            field.push_back(item.toText());
    } else if constexpr (std::is_same_v<Field, PowerupStock>) {
        for (const auto& [sku, count] : value.map())
            field[sku] = count.toInt();
    } else if constexpr (std::is_same_v<Field, std::map<std::string, FreeSpinSeries>>) {
        for (const auto& [sku, series] : value.map())
            field[sku] = {series["spins"].toInt(), series["lines"].toInt(), series["bet"].toText()};
    } else {
        // Covers numbers, flags and optional moments. A flag becomes true for any number but 0,
        // while an optional moment is set even by 0.
        field = static_cast<Field>(value.toInt64());
    }
}

} // namespace

void Player::sitAt(const std::string& machineSku) {
    if (machine == machineSku)
        return;
    // Spins of an account stored before they were kept by machine have no machine, and go to this one.
    if (!machine.empty()) {
        // Say 5 spins are left on "a" and 3 wait on "b". Sitting at "b" files the 5 under "a" with
        // their wager and takes up the 3; going back to "a" reverses this. A machine with no spins
        // left gets no entry.
        if (spinState.freeSpins > 0)
            waitingFreeSpins[machine] = {spinState.freeSpins, freeSpinsLines, freeSpinsBet};
        // Extracting removes the entry, so the same spins are never both waiting and in play. When
        // none wait, the empty series sets the count to 0 and resets the wager.
        const auto waiting = waitingFreeSpins.extract(machineSku);
        const FreeSpinSeries series = waiting ? waiting.mapped() : FreeSpinSeries{};
        // Only the free spins are exchanged; the power-up and the win streak in `spinState` go
        // along to the new machine.
        spinState.freeSpins = series.spins;
        freeSpinsLines = series.lines;
        freeSpinsBet = series.bet;
    }
    // Comes last because the steps above still need the old machine as the key.
    machine = machineSku;
}

std::string Player::toJson() const {
    ValueMap fields;
    forEachField(*this, [&](std::string_view name, const auto& field) { fields.set(name, toValue(field)); });
    return Json::write(std::move(fields));
}

Player Player::fromJson(std::string_view text) {
    const auto fields = Json::parse(text);
    // Going on with a default player instead would let the next save overwrite the stored
    // progress.
    if (!fields || !fields->isMap())
        throw ServerError("a stored account is damaged");
    Player player;
    forEachField(player, [&](std::string_view name, auto& field) {
        // A field without a value is skipped, so accounts stored before it existed still load, and
        // flags such as `music` keep their default of true.
        if (const Value& value = (*fields)[name]; !value.isNone())
            read(value, field);
    });
    return player;
}

} // namespace vespry::server
