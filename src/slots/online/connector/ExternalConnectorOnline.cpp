#include "slots/online/connector/ExternalConnectorOnline.h"

#include "base/Json.h"
#include "core/config/Config.h"
#include "core/net/SocialTask.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CPurchaseService.h"
#include "core/purchases/CTransaction.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/PKDebug.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/OnlineConfig.h"
#include "slots/online/connector/OpenGraphStories.h"
#include "slots/online/network/SlotsNetworkAndroid.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/ScratchCardDefinition.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

constexpr char PENDING_TRANSACTION[] = "PendingTransaction";

struct CardActions {
    const char* sku;
    const char* consume;
    const char* skip;
};

constexpr CardActions CARD_ACTIONS[] = {
    {ScratchCardDefinition::CARD_SKU_FREE, "consumeFreeScratchcard", "skipFreeScratchcard"},
    {ScratchCardDefinition::CARD_SKU_PAID, "consumePremiumScratchcard", "skipPremiumScratchcard"}};

/// Actions that the player sees take effect at once, and whose answers tell nothing of it: the bonus collected, the
/// settings changed, the power-up spent, the bonus game's coins and the tutorial played; and a scratch card played or
/// put aside, whose count and place in the prize sequence move on as it is dealt. A profile that the server reckoned
/// before one of them would take it back.
constexpr std::array<std::string_view, 5> SHOWN_BEFORE_ANSWERED = {"collectBonus", "SetFlag", "powup", "addMGCoins",
                                                                   "tutorialCompleted"};

bool isShownBeforeAnswered(std::string_view action) {
    const auto isCardAction = [action](const CardActions& card) {
        return action == card.consume || action == card.skip;
    };
    return std::ranges::find(SHOWN_BEFORE_ANSWERED, action) != SHOWN_BEFORE_ANSWERED.end() ||
           std::ranges::any_of(CARD_ACTIONS, isCardAction);
}

const CardActions* actionsOfCard(const CNotificationData& data) {
    const auto card = data["cardDef"].as<const ScratchCardDefinition>();
    for (const CardActions& actions : CARD_ACTIONS) {
        if (card && card->getSku() == actions.sku)
            return &actions;
    }
    return nullptr;
}

/// Those of the keys that the payload has.
ValueMap entriesOf(const CNotificationData& data, std::initializer_list<const char*> keys) {
    ValueMap entries;
    for (const char* key : keys) {
        if (data.has(key))
            entries.set(key, data[key]);
    }
    return entries;
}

/// For the debug log, so without the receipt.
std::string describeTransaction(const CTransaction& transaction) {
    return Json::write(ValueMap{{"transaction", ValueMap{{"type", transaction.type},
                                                         {"productSku", transaction.productSku},
                                                         {"dollars", transaction.dollars}}}});
}

} // namespace

ExternalConnectorOnline::ExternalConnectorOnline(const ValueMap& startParameters, std::shared_ptr<SocialSdk> socialSdk,
                                                 std::shared_ptr<HostPage> page)
    : mBrowser(std::move(page)),
      mPageAnswers(*this, {[this] { startPurchasePoll(); }, [this](const Value& gift) { request("AddGift", gift); }}),
      mNetwork(std::make_unique<OnlineConfig::NETWORK>(startParameters.get("server").toText(),
                                                       startParameters.get("pelko_id").toOptionalText(),
                                                       std::move(socialSdk))) {
    listenToSession();
    listenToMachine();
    listenToProfile();
    listenToShop();
    listenToSocial();
    if (Config::USE_OPEN_GRAPH_NOTIFICATIONS) {
        mStories = std::make_unique<OpenGraphStories>(*mNetwork, startParameters.get("env").toText());
        for (const Task task : mStories->getTaskList())
            on(task, [this, task](CNotificationData* data) { mStories->notify(task, data); });
    }
}

ExternalConnectorOnline::~ExternalConnectorOnline() = default;

TokenList ExternalConnectorOnline::getTokenList() {
    TokenList steps;
    steps.add().then([this] {
        mRequestsEnabled = true;
        mBrowser.onBrowserResponse.connect(mListeningToPage,
                                           [this](const BrowserEvent& event) { mPageAnswers.handle(event); });
        mNetwork->setMessageCenter(mMessageCenter);
    });
    steps.add().then([this] {
        if (Config::BROWSER)
            login();
    });
    steps.add().then([] {});
    return steps;
}

void ExternalConnectorOnline::extendedUpdate(int dt) {
    for (const auto& lost : mAwaited.takeLost()) {
        // As at every read of the profile, the credit is asked for first.
        if (lost.action == PROFILE)
            request(PENDING_TRANSACTION);
        request(lost.action, lost.args);
    }
    if (std::exchange(mOwesPowerupCancel, false))
        send(POWERUP_CANCEL);
    mNetwork->update(dt);
    updatePurchasePoll(dt);
}

void ExternalConnectorOnline::extendedUnbuild() {
    mPurchasePoll.reset();
    mInGamePurchases.clear();
    mListeningToPage.renew();
    mPendingFeeds.clear();
}

void ExternalConnectorOnline::login() {
    mNetwork->connect();
}

bool ExternalConnectorOnline::isLogged() const {
    return mNetwork->isLogged();
}

bool ExternalConnectorOnline::isSessionSettled() const {
    return mNetwork->isSessionSettled();
}

bool ExternalConnectorOnline::isLoggedWith(std::string_view platform) const {
    return mNetwork->isLoggedWith(platform);
}

void ExternalConnectorOnline::flashReady() {
    if (Config::BROWSER) {
        const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
        event->group = PKMetricsConstants::GROUP_SESSION_STARTED;
        event->event = PKMetricsConstants::EVENT_SESSION_STARTED;
        event->label = PKMetricsConstants::LABEL_ON_FLASH;
        send(TRACK, event);
    }
    requestTask("flashReady");
}

bool ExternalConnectorOnline::requestTask(std::string_view task, const Value& data) {
    if (mBrowser.isAvailable())
        return mBrowser.taskRequest(task, data);
    PKDebug::log(PKDebug::CHANNEL_SERVER, "Browser not available to send task {}", task);
    return false;
}

bool ExternalConnectorOnline::request(const std::string& action, const Value& args) {
    if (!mRequestsEnabled || !mNetwork->isLogged())
        return false;
    mNetwork->sendGameMessage(action, args.isNone() ? ValueMap{} : args);
    if (isShownBeforeAnswered(action))
        ++mShownChangesUnanswered;
    return true;
}

void ExternalConnectorOnline::requestAwaited(const std::string& action, const Value& args) {
    mAwaited.asked(action, args);
    request(action, args);
}

void ExternalConnectorOnline::listenToSession() {
    on(SERVER_ON_RESPONSE, [this](const CNotificationData& data) { onAnswer(data["cmd"].toText(), data["data"]); });
    on(BROWSER_REFRESH, [this] { requestTask("browserRefresh"); });
    on(SERVER_LOG_OUT, [this] {
        mPendingFeeds.clear();
        // The logout has cancelled them, and their answers will not come.
        mInGamePurchases.clear();
        // The logout cancels the purchase whose credit the poll asks for. Asked on in the next session, it would find
        // the order paid by that session's profile, and its end would cancel whatever purchase is under way by then.
        mPurchasePoll.reset();
        mPolledOrder.reset();
        mShownChangesUnanswered = 0;
    });
    on(SERVER_SESSION_REPLACED, [this] {
        // A login ended the session before the server answered them, as a logout would have: each purchase ends, and
        // what the server booked of it comes with the next profile.
        for (const auto& transaction : std::exchange(mInGamePurchases, {}))
            send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, {{CPurchaseService::TRANSACTION, transaction}});
    });
    on(SERVER_LOG_IN_RESPONSE, [this] {
        // A change of account ends the old session without a logout.
        mPendingFeeds.clear();
        mInGamePurchases.clear();
        mAwaited.markLost();
        // The old session will answer nothing more.
        mShownChangesUnanswered = 0;
    });
}

void ExternalConnectorOnline::listenToMachine() {
    on(SERVER_JACKPOT_REQUEST, [this](const CNotificationData& data) {
        clearQueuedMessages(JACKPOT);
        requestAwaited(JACKPOT, entriesOf(data, {"machine"}));
    });
    for (const Task task : {SPIN_START, SPIN_RETRY}) {
        on(task, [this](const CNotificationData& data) {
            if (!isTutorialMode())
                request("spin", entriesOf(data, {"lines", "bet", "mechanic", "machine", "league"}));
        });
    }
    on(SPIN_ZERO, &ExternalConnectorOnline::onSpinZero);
    on(POWERUP_USE, &ExternalConnectorOnline::onPowerupUse);
    on(MINIGAME_END, &ExternalConnectorOnline::onMinigameEnd);
}

void ExternalConnectorOnline::listenToProfile() {
    on(SERVER_PROFILE_REQUEST, [this] { requestProfile(); });
    on(TUTORIAL_END, [this] {
        request("tutorialCompleted");
        requestTask("tutorialCompleted");
        // The server books the whole script now, also the spins that a player who left the machine early never
        // played: the profile tells the balance, and the level reached without paying its reward a second time.
        requestCreditThenProfile();
    });
    on(PROFILE_COLLECT_BONUS_COLLECT, [this](const CNotificationData& data) {
        if (isTutorialCompleted() && data.has("collectedAmount"))
            request("collectBonus",
                    entriesOf(data, {"coins", "likeCoins", "friendsCoins", "friends", "collectedAmount"}));
    });
    on(PROFILE_XP_LEVEL_UP, [this] {
        const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
        if (player && !isTutorialMode())
            request("levelUp", ValueMap{{"newLevelSku", player->getXPLevelDef()->getSku()}});
    });
    on(PROFILE_FLAG_CHANGE, [this](const CNotificationData& flags) {
        for (const auto& [flag, value] : flags.values)
            request("SetFlag", ValueMap{{"sku", flag}, {"value", value.truthy()}});
    });
}

void ExternalConnectorOnline::listenToShop() {
    on(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_FB, &ExternalConnectorOnline::onPagePurchase);
    on(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME, &ExternalConnectorOnline::onIngamePurchase);
    on(SERVER_SUITE_CASH_REFUND_REQUEST, [this] { request("scmigration"); });
    on(SERVER_SCRATCHCARD_CONSUME_REQUEST, [this](const CNotificationData& data) {
        if (const CardActions* actions = actionsOfCard(data))
            request(actions->consume);
    });
    on(SERVER_SCRATCHCARD_SKIP_REQUEST, [this](const CNotificationData& data) {
        if (const CardActions* actions = actionsOfCard(data))
            request(actions->skip);
    });
}

void ExternalConnectorOnline::listenToSocial() {
    on(SERVER_FRIENDS_BAR, [this] { mNetwork->requestNeighbours(); });
    on(FEED_PUBLISH, &ExternalConnectorOnline::onFeedPublish);
    on(SERVER_ISFAN, [this] {
        // Nobody takes the answer that follows the like page, and it may be another account's by now.
        clearQueuedMessages(IS_FAN);
        if (Config::FLAG_USE_LIKE_BUTTON)
            mNetwork->checkIsFan();
        else
            pushQueuedMessage(IS_FAN, false);
    });
    on(SERVER_ISFAN_RECEIVED,
       [this](const CNotificationData& data) { pushQueuedMessage(IS_FAN, !data["data"].list().empty()); });
    on(SERVER_WHITELIST,
       [this](const CNotificationData& data) { mNetwork->requestGiftWhiteList(data["sku"].toText()); });
}

void ExternalConnectorOnline::requestProfile() {
    // An answer that the player took by itself, as at the tutorial's end, would be handed to this request.
    clearQueuedMessages(PROFILE);
    requestCreditThenProfile();
}

void ExternalConnectorOnline::requestCreditThenProfile() {
    // The server pays every order still owed with the profile, silently: asked first, the latest one's credit tells a
    // purchase under way that it has been paid, rather than leaving it to wait for a credit that never comes again.
    request(PENDING_TRANSACTION);
    requestAwaited(PROFILE);
}

void ExternalConnectorOnline::onSpinZero() {
    if (isRealMoneyMachine())
        pushQueuedMessage(ZERO, Json::write(fixedZeroSpin()));
    else if (!isTutorialCompleted())
        pushQueuedMessage(ZERO, ValueMap{{"action", SERVER_FRIENDS_RECEIVED.name()}, {"ares", LOCAL_ANSWER}});
    else
        requestAwaited(ZERO, openingArguments());
}

Value ExternalConnectorOnline::openingArguments() {
    // The server keeps free spins on the machine that won them.
    const auto machine = PersistenceFacade::getInstance().getGame();
    return machine ? Value(ValueMap{{"machine", machine->getSku()}}) : Value();
}

void ExternalConnectorOnline::onPowerupUse(const CNotificationData& data) {
    if (isTutorialMode()) {
        const Value next = ValueMap{{"sku", PersistenceFacade::getInstance().getProfilePlayer()->mNextPowerup}};
        send(POWERUP_CONFIRM, {{"data", next}});
    } else if (!request("powup", entriesOf(data, {"sku"}))) {
        // Not sent while logged out, and so never answered: the power-up would be spent and its button would wait
        // for good. Told at the next update, as an answer would be, once the button has played the use.
        mOwesPowerupCancel = true;
    }
}

void ExternalConnectorOnline::onMinigameEnd(const CNotificationData& data) {
    if (!data["notifyServer"].truthy() || !isTutorialCompleted())
        return;
    const bool skipped = !data["completed"].truthy();
    request("addMGCoins", ValueMap{{"skip", skipped}, {"coins", skipped ? Value(0) : data["reward"]}});
}

void ExternalConnectorOnline::onPagePurchase(const CNotificationData& data) {
    const auto transaction = data["transaction"].as<CTransaction>();
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "purchaseCredits begin + {}", describeTransaction(*transaction));
    if (!requestTask("purchaseCredits", ValueMap{{"sku", transaction->productSku}, {"dollars", transaction->dollars}}))
        send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, {{CPurchaseService::TRANSACTION, transaction}});
}

void ExternalConnectorOnline::onIngamePurchase(const CNotificationData& data) {
    const auto transaction = data["transaction"].as<CTransaction>();
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "Purchase: {}", describeTransaction(*transaction));
    ValueMap args{{"type", transaction->type}};
    if (transaction->type == CTransaction::TYPE_ITEM)
        args.set("itemSku", transaction->productSku);
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "ipurchase begin{}", Json::write(args));
    // Not sent while logged out, and so never answered: the purchase would hold the service, and every purchase after
    // it, for good.
    if (request("ipurchase", args))
        mInGamePurchases.push_back(transaction);
    else
        send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, {{CPurchaseService::TRANSACTION, transaction}});
}

void ExternalConnectorOnline::onFeedPublish(const CFeedNotificationData& feed) {
    const Profile* player = PersistenceFacade::getInstance().getProfile();
    // Answers are matched by order, so a post whose action was dropped must not stand in line.
    if (player && request("AddFeed", ValueMap{{"accountId", player->mID}, {"feedSku", feed.feedSKU()}}))
        mPendingFeeds.emplace_back().clone(feed);
}

void ExternalConnectorOnline::onAnswer(const std::string& action, const Value& answer) {
    mAwaited.answered(action);
    if (isShownBeforeAnswered(action) && mShownChangesUnanswered > 0)
        --mShownChangesUnanswered;
    if (action == "spin") {
        send(SERVER_NEXT_SPIN, {{"data", answer}});
    } else if (action == "powup") {
        send(POWERUP_CONFIRM, {{"data", answer}});
    } else if (action == ZERO || action == FRIENDS) {
        pushQueuedMessage(action, answer);
    } else if (action == PROFILE) {
        readProfileUnlessReckonedTooEarly(answer);
    } else if (action == JACKPOT) {
        clearQueuedMessages(JACKPOT);
        pushQueuedMessage(JACKPOT, answer);
        send(SERVER_JACKPOT_RECEIVED, {{"data", answer}});
    } else if (action == PENDING_TRANSACTION &&
               (answer.has("coins") || answer[CPurchaseService::CREDITED_BEFORE].truthy())) {
        onCredit(answer);
    } else if (action == "ipurchase") {
        onInGameCredit(answer);
    } else if (action == "purchaseCreditsStatus") {
        startPurchasePoll(answer[CPurchaseService::ORDER_ID].toOptionalText());
    } else if (action == "AddFeed") {
        postOldestFeed(answer["feedId"].toText());
    } else if (action == "scmigration") {
        send(SERVER_SUITE_CASH_REFUND_RECEIVED, {{"data", answer}});
    }
    for (const CardActions& card : CARD_ACTIONS) {
        if (action == card.consume) {
            send(SERVER_SCRATCHCARD_CONSUME_RECEIVED, {{"cardSku", card.sku},
                                                       {"coins", answer["coins"]},
                                                       {"powerups", answer["powerups"]},
                                                       {"scratchcards", answer["scratchcards"]}});
        }
    }
}

void ExternalConnectorOnline::readProfileUnlessReckonedTooEarly(const Value& profile) {
    // The server answers in the order it was asked, so a change still unanswered was reckoned after this profile, which
    // would take it back from the player who holds it: the bonus's coins, and its timer ready again; the setting; the
    // power-up spent; the experience of the tutorial's spins, before the server has booked them. It is asked for again,
    // to come after the change; one already on its way is answered first.
    // With requests switched off, as on a machine of another service, it could not be asked for again, and is read as
    // it stands rather than lost.
    if (mShownChangesUnanswered > 0 && mRequestsEnabled)
        requestProfile();
    else
        deliverProfile(profile);
}

void ExternalConnectorOnline::askAgainForAProfileReckonedBefore() {
    // A profile that has come and waits for the lobby being built was reckoned before the credit: read as it stands, it
    // would tell the balance without the purchase to the player that heard of it, or to the one made from it, which
    // heard nothing. It is read again, after the credit.
    if (hasQueuedMessage(PROFILE))
        requestProfile();
}

void ExternalConnectorOnline::onCredit(const Value& answer) {
    askAgainForAProfileReckonedBefore();
    // Each profile asks for the latest order credited meanwhile, which may be another than the one polled for.
    const std::optional<std::string> order = answer[CPurchaseService::ORDER_ID].toOptionalText();
    if (mPurchasePoll && (!mPolledOrder || mPolledOrder == order))
        mPurchasePoll.reset();
    const auto confirmation = pooled();
    confirmation->set("data", answer);
    confirmation->set(CPurchaseService::CONFIRMS_INGAME, false);
    if (order)
        confirmation->set(CPurchaseService::ORDER_ID, *order);
    // The order asked for has been paid meanwhile, by a profile, whose balance holds it.
    if (answer[CPurchaseService::CREDITED_BEFORE].truthy())
        confirmation->set(CPurchaseService::CREDITED_BEFORE, true);
    send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM, confirmation);
}

void ExternalConnectorOnline::onInGameCredit(const Value& answer) {
    askAgainForAProfileReckonedBefore();
    const auto confirmation = pooled();
    confirmation->set("data", answer);
    confirmation->set(CPurchaseService::CONFIRMS_INGAME, true);
    // The answers come in the order of the purchases.
    if (!mInGamePurchases.empty()) {
        confirmation->set(CPurchaseService::TRANSACTION, mInGamePurchases.front());
        mInGamePurchases.pop_front();
    }
    send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM, confirmation);
}

void ExternalConnectorOnline::startPurchasePoll(std::optional<std::string> order) {
    mPurchasePoll = PendingAction{.name = PENDING_TRANSACTION, .retries = MAX_PENDING_TRANSACTIONS_RETRIES};
    mPolledOrder = std::move(order);
}

void ExternalConnectorOnline::updatePurchasePoll(int dt) {
    if (!mPurchasePoll)
        return;
    mPurchasePoll->delay -= dt;
    if (mPurchasePoll->delay > 0)
        return;
    if (mPurchasePoll->retries > 0) {
        --mPurchasePoll->retries;
        mPurchasePoll->delay = TIME_PENDING_TRANSACTIONS_RETRY;
        request(mPurchasePoll->name,
                mPolledOrder ? Value(ValueMap{{CPurchaseService::ORDER_ID, *mPolledOrder}}) : Value());
    } else {
        mPurchasePoll.reset();
        // Lifts the purchase lock. A late credit arrives with the next profile.
        if (mPolledOrder)
            send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, {{CPurchaseService::ORDER_ID, *mPolledOrder}});
        else
            send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
    }
}

void ExternalConnectorOnline::postOldestFeed(const std::string& feedId) {
    if (mPendingFeeds.empty())
        return;
    const auto feed = pooled<CFeedNotificationData>();
    feed->clone(mPendingFeeds.front());
    mPendingFeeds.pop_front();

    feed->feedID = feedId;
    trackFeedSent(feed->feedSKU());
    if (Config::BROWSER)
        requestTask(SocialTask::POST_FEED, feed->createPublishData());
    else
        mNetwork->postFeed(feed->createPublishData());
    PKDebug::traceCh(FEEDS_CHANNEL, feed->getTraceString());
}

} // namespace vespry
