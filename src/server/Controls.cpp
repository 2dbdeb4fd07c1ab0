#include "server/Controls.h"

#include "server/Backend.h"
#include "server/ServerError.h"
#include "server/social/FriendCircle.h"
#include "server/tracking/Tracking.h"

namespace vespry::server {
namespace {

const Machine& machineOf(const World& world, const std::string& sku) {
    const Machine* machine = world.rules.machines.find(sku);
    if (!machine)
        throw ServerError("there is no machine " + sku);
    return *machine;
}

AccountId resolve(World& world, AccountId account) {
    const AccountId id = account == Controls::CURRENT ? world.sessions.latestAccount() : account;
    if (!world.accounts.exists(id))
        throw ServerError("there is no such account; has the player logged in?");
    return id;
}

void apply(const Controls::PlayerEdit& edit, Player& player, const GameRules& rules) {
    const Player before = player;
    edit(player);
    if (player.xp != before.xp && player.level == before.level)
        player.level = rules.levelByXp(player.xp).number;
}

} // namespace

void Controls::setSeed(std::uint64_t seed) {
    mBackend.transact([&](World& world) { world.dice.seed(seed); });
}

void Controls::forceSpin(const ForcedSpin& spin) {
    mBackend.transact([&](World& world) { world.forcedSpins.push_back(spin); });
}

Millis Controls::now() const {
    return mBackend.now();
}

void Controls::setTime(Millis time) {
    mBackend.transact([&](World& world) { world.clock.stopAt(time); });
}

void Controls::advanceTime(Millis length) {
    mBackend.transact([&](World& world) { world.clock.advance(length); });
}

Player Controls::player(AccountId account) const {
    return mBackend.transact([&](World& world) { return world.accounts.load(resolve(world, account)); });
}

AccountId Controls::currentAccount() const {
    return mBackend.transact([](World& world) { return resolve(world, CURRENT); });
}

void Controls::editPlayer(const PlayerEdit& edit, AccountId account) {
    mBackend.transact([&](World& world) {
        const AccountId id = resolve(world, account);
        Player player = world.accounts.load(id);
        apply(edit, player, world.rules);
        world.accounts.save(id, player);
    });
}

void Controls::prepareNewPlayers(PlayerEdit edit) {
    mBackend.transact([&](World& world) {
        world.newPlayerEdits.push_back([edit, &rules = world.rules](Player& player) { apply(edit, player, rules); });
    });
}

void Controls::skipIntroductions() {
    prepareNewPlayers([](Player& player) {
        player.tutorialCompleted = true;
        player.bonusCollectedAt = player.createdAt;
        player.freeCardTakenAt = player.createdAt;
    });
}

std::int64_t Controls::xpOfLevel(int level) const {
    return mBackend.transact([&](World& world) { return world.rules.level(level).minXp; });
}

Coins Controls::jackpot(const std::string& machine) const {
    return mBackend.transact([&](World& world) { return world.jackpots.read(machineOf(world, machine)).amount; });
}

void Controls::heatJackpot(const std::string& machine) {
    mBackend.transact([&](World& world) { world.jackpots.heat(machineOf(world, machine)); });
}

void Controls::giveJackpotToFriend(const std::string& machine) {
    mBackend.transact([&](World& world) { world.jackpots.payFriend(machineOf(world, machine), world.clock.now()); });
}

void Controls::setCustomizer(std::string document) {
    mBackend.transact([&](World& world) { world.customizer = std::move(document); });
}

void Controls::addFault(Fault fault) {
    mBackend.faults().add(std::move(fault));
}

void Controls::clearFaults() {
    mBackend.faults().clear();
}

std::vector<ActionRecord> Controls::actions() const {
    return mBackend.transact([](World& world) { return world.recentActions.list(); });
}

std::vector<StoreOrder> Controls::orders() const {
    return mBackend.transact([](World& world) {
        std::vector<StoreOrder> orders;
        Rows rows = world.database.query("SELECT id, account, sku, delivered FROM orders ORDER BY rowid");
        while (rows.next()) {
            orders.push_back({.id = rows.text(0),
                              .account = rows.integer(1),
                              .sku = rows.text(2),
                              .delivered = rows.integer(3) != 0});
        }
        return orders;
    });
}

std::vector<Url::Variables> Controls::trackedEvents() const {
    return mBackend.transact([](World& world) { return Tracking::events(world); });
}

std::vector<std::string> Controls::friends(AccountId account) {
    return mBackend.transact([&](World& world) {
        const FriendCircle circle(world, resolve(world, account));
        std::vector<std::string> ids;
        for (const Friendship& friendship : circle.all())
            ids.push_back(friendship.id());
        return ids;
    });
}

} // namespace vespry::server
