#include "base/Numbers.h"
#include "server/game/Actions.h"
#include "server/store/Purchases.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vespry::server::Actions {
namespace {

/// The prize at `index`, which moves on.
const CardPrize& nextPrize(const ScratchCard& card, int& index) {
    const int length = static_cast<int>(card.sequence.size());
    return card.sequence[wrapIndex(std::exchange(index, wrapIndex(index + 1, length)), length)];
}

const CardPrize& useFreeCard(Turn& turn) {
    turn.player.freeCardTakenAt = turn.now;
    turn.player.scratchCardTutorialShown = true;
    return nextPrize(turn.rules.freeCard, turn.player.freeCardIndex);
}

ValueMap payCard(Turn& turn, const ScratchCard& card, const CardPrize& prize) {
    const Coins unit = prize.inflates ? turn.level().collectAmount : 1;
    // Rounded, since a product such as 0.35 * 21000 falls just short of the whole number.
    const Coins coins = std::llround(prize.coins * static_cast<double>(unit));
    turn.player.coins += coins;
    turn.player.owedCards += prize.cards;
    ValueList powerups;
    for (int i = 0; i < prize.powerups; ++i) {
        const std::string& sku = turn.world.dice.pick(card.powerups);
        ++turn.player.powerups[sku];
        powerups.push_back(sku);
    }
    return {{"coins", coins}, {"powerups", std::move(powerups)}, {"scratchcards", prize.cards}};
}

} // namespace

ValueMap collectBonus(Turn& turn, const Arguments& args) {
    const Coins total = args.whole("collectedAmount");
    // A popup that opens while the timer runs collects nothing.
    if (total == 0)
        return {};

    const Settings& settings = turn.rules.settings;
    const Level& level = turn.level();
    const Coins forLike = args.whole("likeCoins");
    const Coins forFriends = args.whole("friendsCoins");
    const std::int64_t friends = args.whole("friends");
    const bool isFan = turn.socialUser().value_or(Identity{}).isFan;
    // The client may know of fewer neighbours than there are, or not yet of the like.
    refuseUnless(
        args.whole("coins") == level.collectAmount && (forLike == 0 || (isFan && forLike == settings.likeBonus)) &&
            friends <= std::min(turn.neighbourCount(), settings.friendCollectLimit) &&
            forFriends == friends * level.collectFriendAmount && total == level.collectAmount + forLike + forFriends,
        ErrorCode::VALIDATION_ERROR, "the amount is not the player's");
    turn.restartTimer(turn.player.bonusCollectedAt, settings.collectBonusPeriod);
    turn.player.coins += total;
    return {};
}

ValueMap takeFreeProduct(Turn& turn, const Arguments& args) {
    const Product& product = args.entry("itemSku", turn.rules.products);
    refuseUnless(product.isFree, ErrorCode::VALIDATION_ERROR, "the product needs a receipt");
    if (product.cooldown > 0)
        turn.restartTimer(turn.player.freePackTakenAt, product.cooldown);
    return {{"sku", Purchases::credit(turn, args.text("itemSku"))}};
}

/// The answer names the order that it delivers, since the client may be verifying another one meanwhile. A client
/// that waits for one order names it, and gets no other; when that order was delivered already, as a profile delivers
/// every order owed, the answer says so, without coins, since the balance of that profile holds them.
ValueMap pendingTransaction(Turn& turn, const Arguments& args) {
    const Coins before = turn.player.coins;
    const auto named = args.has("orderId") ? std::optional(args.text("orderId")) : std::nullopt;
    if (const auto delivery = Purchases::deliverLatest(turn, named))
        return {{"coins", turn.player.coins - before}, {"sku", delivery->sku}, {"orderId", delivery->orderId}};
    if (const auto delivered = named ? Purchases::deliveredBefore(turn, *named) : std::nullopt)
        return {{"sku", delivered->sku}, {"orderId", delivered->orderId}, {"creditedBefore", true}};
    return {};
}

bool isFreeCardDue(const Turn& turn) {
    const auto& takenAt = turn.player.freeCardTakenAt;
    return turn.player.tutorialCompleted && (!takenAt || turn.now >= *takenAt + turn.rules.settings.freeCardPeriod);
}

ValueMap consumeFreeCard(Turn& turn, const Arguments&) {
    refuseUnless(isFreeCardDue(turn), ErrorCode::VALIDATION_ERROR, "no free card is due");
    return payCard(turn, turn.rules.freeCard, useFreeCard(turn));
}

ValueMap consumePaidCard(Turn& turn, const Arguments&) {
    refuseUnless(turn.player.paidCards > 0, ErrorCode::NOT_ENOUGH_CURRENCY, "no card is left");
    --turn.player.paidCards;
    return payCard(turn, turn.rules.paidCard, nextPrize(turn.rules.paidCard, turn.player.paidCardIndex));
}

ValueMap skipFreeCard(Turn& turn, const Arguments&) {
    if (isFreeCardDue(turn))
        useFreeCard(turn);
    return {};
}

ValueMap refundSuiteCash(Turn& turn, const Arguments&) {
    const std::int64_t suiteCash = std::exchange(turn.player.suiteCash, 0);
    const Coins coins = suiteCash * turn.rules.settings.coinsPerSuiteCash;
    turn.player.owedCoins += coins;
    return {{"coins", coins}, {"suite_cash", suiteCash}};
}

} // namespace vespry::server::Actions
