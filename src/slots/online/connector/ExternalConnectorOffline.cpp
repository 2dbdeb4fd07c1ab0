/*
 * Plays the game server's part on the device, answering requests for the profile, spins,
 * purchases, jackpots and gifts from local files and fixed values. The constructor binds each task
 * to a reply. Many replies go through respond() or respondWith() into mResponseQueue, from which
 * extendedUpdate() sends one per update in the order they were asked for, so the asker's own call
 * has returned before its answer comes. A few are sent at once, and others are handed on with
 * pushQueuedMessage().
 */
#include "slots/online/connector/ExternalConnectorOffline.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Xml.h"
#include "core/net/game/Server.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CFeedNotificationData.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceMng.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKDebug.h"
#include "core/utils/PKStringUtils.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/Profile.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/PowerupDefinition.h"
#include "slots/rules/PowerupPackDefinition.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/ScratchCardTokenDefinition.h"
#include "texts/common.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

constexpr std::array UNREAD_COUNTS{708, 25, 0, 12, 30, 1, 2, 3, 4, 5, 88, 69};
constexpr std::array<std::string_view, 3> HOT_MACHINES{"001", "003", "005"};
constexpr char FIRST_POWERUP[] = "powerup_01";
constexpr int REFUND_COINS = 10000;
constexpr int REFUND_SUITE_CASH = 50;
/// Shows the out-of-sync popup, which nothing else can without a server.
constexpr int FORCED_LOGOUT_KEY = 'G';
/// A balance as the game shows it: one to three digits, then groups of three after commas.
constexpr char SHOWN_BALANCE[] = R"(^\s*\d{1,3}(,\d{3})+\s*$)";

// Picks one item at random. The list must not be empty, and the result refers into it, so it must
// outlive the use of the item.
template <class List>
const auto& drawFrom(const List& items) {
    return items[Runtime::current().random().below(static_cast<int>(items.size()))];
}

// The local profile is a file that is edited by hand, and its coins start the balance that every spin then keeps. A
// number, or a text of one, counts in whole coins; so does a figure copied from the screen ("250,000"), which can only
// mean that many. Anything else starts the player with none rather than with coins that nobody wrote, and so does a
// negative amount: a balance is never below zero.
double localBalance(const Value& coins) {
    // Coins that are neither a number nor a text leave this as it is, and the last line turns it
    // into 0.
    double amount = NOT_A_NUMBER;
    if (coins.isNumber()) {
        amount = coins.toNumber();
    } else if (const std::string* text = coins.findText()) {
        amount = parseNumber(*text);
        // Only a text that does not parse as it stands is tried as a screen figure. "250,000" fits
        // the pattern, loses its comma and gives 250000; "25,00" does not fit, since a comma must
        // be followed by three digits, and ends as 0.
        if (std::isnan(amount) && PKStringUtils::matches(*text, SHOWN_BALANCE)) {
            std::string digits = *text;
            std::erase(digits, ',');
            amount = parseNumber(digits);
        }
    }
    // A comparison with NaN is false, so this one test sends unreadable amounts, zero and negative
    // ones such as -5 all to 0.
    return amount > 0 ? static_cast<double>(toInt64(amount)) : 0;
}

} // namespace

// Binds every task to its reply. Those that need nothing from the request, or only pass a field
// back, are written in place; the others have a method of their own.
ExternalConnectorOffline::ExternalConnectorOffline() {
    on(SPIN_START, &ExternalConnectorOffline::onSpinStart);
    on(SPIN_ZERO, &ExternalConnectorOffline::onSpinZero);
    on(SERVER_FRIENDS_BAR, [this] { respond(SERVER_FRIENDS_RECEIVED); });
    on(SERVER_PROFILE_REQUEST, &ExternalConnectorOffline::onProfileRequest);
    // Without a server to ask, the player is reported as no fan.
    on(SERVER_ISFAN, [this] { pushQueuedMessage(IS_FAN, false); });
    // A power-up or power-down is confirmed whatever the request says, on a later update like
    // other queued replies.
    on(POWERUP_USE, [this] { respond(POWERUP_CONFIRM); });
    on(POWERDOWN_USE, [this] { respond(POWERDOWN_CONFIRM); });
    // The confirmations of all four kinds of purchase share one handler, so the way of paying
    // makes no difference to the reply.
    for (const Task task :
         {PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_IOS, PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID,
          PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_FB, PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME})
        on(task, &ExternalConnectorOffline::onPurchase);
    on(SERVER_JACKPOT_REQUEST, &ExternalConnectorOffline::onJackpotRequest);
    // The post is traced and counted as sent, and goes no further.
    on(FEED_PUBLISH, [this](const CFeedNotificationData& feed) {
        PKDebug::traceCh(FEEDS_CHANNEL, feed.getTraceString());
        trackFeedSent(PKMetricsConstants::PRODUCT_SOCIAL_POST);
    });
    on(SERVER_WHITELIST, &ExternalConnectorOffline::onWhitelist);
    // An empty map still answers the request, so whoever asked is not left waiting.
    on(SOCIAL_REQUEST_GIFT_WHITELIST, [this] { respond(SOCIAL_RESPONSE_GIFT_WHITELIST, ValueMap{}); });
    on(KEY_DOWN, &ExternalConnectorOffline::onKeyDown);
    // Sent within the request itself and not queued, so a listener must be ready for the refund
    // before it asks.
    on(SERVER_SUITE_CASH_REFUND_REQUEST, [this] {
        send(SERVER_SUITE_CASH_REFUND_RECEIVED,
             {{"data", ValueMap{{"coins", REFUND_COINS}, {"suite_cash", REFUND_SUITE_CASH}}}});
    });
    on(SERVER_SCRATCHCARD_CONSUME_REQUEST, &ExternalConnectorOffline::onScratchcard);

    // There is no social network to reach: a gift or an invitation goes to nobody, and the popup that asked gets the
    // screen back on the next frame, as it shows its lock after sending.
    for (const Task task : {SOCIAL_REQUEST_GIFT_SEND, SOCIAL_INVITE_FRIENDS, SOCIAL_ACCEPT_NEIGHBOUR})
        on(task, [this] { respondWith(SCREEN_LOCK_HIDE, {{ScreenLockHolder::KEY, ScreenLockHolder::SOCIAL}}); });
    // Nor any account to change to: a connect is refused and a disconnect fails, and the game stays as it was.
    on(PLATFORM_CONNECT, &ExternalConnectorOffline::onPlatformConnect);
    // The service is passed back so that the asker can tell which disconnect has failed.
    on(PLATFORM_DISCONNECT, [this](const CNotificationData& data) {
        respondWith(PLATFORM_DISCONNECT_RESPONSE, {{"service", data["service"]}, {"failed", true}});
    });
}

TokenList ExternalConnectorOffline::getTokenList() {
    TokenList steps;
    // Logging in is the only step this list has.
    steps.add().then([this] { login(); });
    return steps;
}

void ExternalConnectorOffline::extendedInit() {
    SlotsConnector::extendedInit();
    // Cleared after the base class has set itself up, so each initialisation starts logged out.
    mIsLogged = false;
}

// Sends at most one queued reply per update, then advances the timer of the unread count. Several
// replies asked for in one frame thus arrive over as many updates, in order.
void ExternalConnectorOffline::extendedUpdate(int dt) {
    if (!mResponseQueue.empty()) {
        // Taken off the queue before it is sent, because listeners run during the send and may ask
        // for more. What they add goes to the back and waits for a later update.
        const Response response = std::move(mResponseQueue.front());
        mResponseQueue.pop_front();
        PKDebug::log(Server::SERVER_CHANNEL, "<< {}( {} )", response.task.name(), Json::write(response.payload));
        const auto payload = pooled();
        payload->values = response.payload;
        send(response.task, payload);
    }
    mUnreadTimer += dt;
    if (mUnreadTimer >= UNREAD_REFRESH_INTERVAL) {
        send(BROWSER_UNREAD_MESSAGES_RESPONSE, {{"unreadCount", drawFrom(UNREAD_COUNTS)}});
        // Starts again from zero and drops any excess, so one long update brings a single new
        // count and not several.
        mUnreadTimer = 0;
    }
}

void ExternalConnectorOffline::respond(Task task, Value result) {
    // Wraps the result under "data", the key under which these replies carry their content. Use
    // respondWith() for a task whose listeners read other keys.
    respondWith(task, {{"data", std::move(result)}});
}

void ExternalConnectorOffline::respondWith(Task task, ValueMap payload) {
    // Only stores the reply; extendedUpdate() sends it.
    mResponseQueue.push_back({task, std::move(payload)});
}

void ExternalConnectorOffline::onPlatformConnect(const CNotificationData& data) {
    respondWith(PLATFORM_CONNECT_RESPONSE, {{"service", data["service"]}, {"connected", false}});
}

// Reads the profile from the user data, brings its coins into the form of a balance and passes it
// on. A profile that is not a map is delivered as it was read.
void ExternalConnectorOffline::onProfileRequest() {
    Value profile = CResourceMng::getInstance().getJSON("profile", ResourceConstants::GROUP_USERDATA);
    if (profile.isMap()) {
        const double balance = localBalance(profile["coins"]);
        // Logged when the coins are not already that balance, so that someone who edited the file
        // can see how an entry such as "250,000" was understood.
        if (profile["coins"] != Value(balance))
            PKDebug::log(Server::SERVER_CHANNEL, "The local profile's coins {} start a balance of {}",
                         Json::write(profile["coins"]), balance);
        // Written back as a number, so that later readers need not handle the forms the file
        // allows.
        profile.set("coins", balance);
    }
    deliverProfile(profile);
}

void ExternalConnectorOffline::onSpinStart(const CNotificationData& data) {
    // In the tutorial and on real-money machines this handler gives no reply.
    if (isTutorialMode() || isRealMoneyMachine())
        return;
    // A missing bet is only traced; the spin is answered all the same.
    if (!data.has("bet")) {
        PKDebug::traceChObject(PKDebug::CHANNEL_SERVER, data.values);
        PKDebug::traceCh(PKDebug::CHANNEL_SERVER, "Error: a spin was started without a bet");
    }
    respond(SERVER_NEXT_SPIN);
}

// Queues the fixed zero spin as JSON text. Once the tutorial is completed the spin also carries
// the first power-up.
void ExternalConnectorOffline::onSpinZero() {
    ValueMap spin = fixedZeroSpin();
    if (isTutorialCompleted())
        spin.set("powup", FIRST_POWERUP);
    pushQueuedMessage(ZERO, Json::write(spin));
}

// Confirms the purchase with the sku that the player is to receive. The request must carry a
// transaction.
void ExternalConnectorOffline::onPurchase(const CNotificationData& data) {
    const auto transaction = data["transaction"].as<CTransaction>();
    // An item's sku may name a pack, and then one of its items is drawn and replaces it. The
    // change is made in the transaction itself, so its other holders see the drawn item and not
    // the pack. A sku that names no pack stays as it is.
    if (transaction->type == CTransaction::TYPE_ITEM) {
        if (const auto pack = findDef<PowerupPackDefinition>(transaction->productSku))
            transaction->productSku = pack->getRandomPackItem();
    }
    respond(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM, transaction->productSku);
}

// Offline, a jackpot is what the local spins pay, whatever the machine and however long it has been played: a meter
// that grew, or stood higher on one machine than on another, would promise what no spin pays.
double ExternalConnectorOffline::localJackpot() {
    if (!mJackpotAmount) {
        // Set before the search, so that a list without a jackpot gives 0 and the files are not
        // searched again at the next request.
        mJackpotAmount = 0;
        const XmlNode list = CResourceMng::getInstance().getXML("spins", ResourceConstants::GROUP_USERDATA);
        for (const XmlNode* game : list.childrenNamed("Game")) {
            for (const XmlNode* element : game->childrenNamed("Spin")) {
                // A spin that is not valid JSON becomes an empty value, has no "jackpotWin" and is
                // passed over by the test below.
                const Value spin = Json::parse(element->text).value_or(Value());
                if (!spin["jackpotWin"].truthy())
                    continue;
                double won = 0;
                // The prizes of one spin add up, and the largest sum wins: a jackpot spin with
                // prizes of 500 and 250 counts as 750, and another with 600 leaves the amount at
                // 750.
                for (const Value& prize : spin["prizes"].list())
                    won += prize["prize"].toNumber(0);
                mJackpotAmount = std::max(*mJackpotAmount, won);
            }
        }
    }
    return *mJackpotAmount;
}

void ExternalConnectorOffline::onJackpotRequest(const CNotificationData& data) {
    ValueMap jackpots;
    for (const auto& machine : rules<MachineDefinitionMng>().getDefs()) {
        const std::string& sku = machine->getSku();
        // A request that names no machine gets them all, one that names a machine gets that one,
        // and an unknown name gives an empty map. The amount is the same for each; only "isHot"
        // depends on the sku.
        if (!data.has("machine") || data["machine"].toText() == sku) {
            jackpots.set(sku,
                         ValueMap{{"amount", localJackpot()}, {"isHot", std::ranges::count(HOT_MACHINES, sku) > 0}});
        }
    }
    // The listeners get the jackpots at once, and the same map is also queued as a message.
    send(SERVER_JACKPOT_RECEIVED, {{"data", jackpots}});
    // Earlier jackpot messages go first, so repeated requests do not pile up and the latest
    // figures are the ones left waiting.
    clearQueuedMessages(JACKPOT);
    pushQueuedMessage(JACKPOT, Json::write(jackpots));
}

// Offers every known neighbour as a receiver of the gift, and returns the gift's sku so that the
// asker can match the reply.
void ExternalConnectorOffline::onWhitelist(const CNotificationData& data) {
    ValueMap ids;
    // The map stands in for a list, with its size before each insertion as the key: neighbours a
    // and b give {"0": a, "1": b}.
    for (const auto& [id, neighbour] : PersistenceFacade::getInstance().getProfiles(Profile::TYPE_NEIGHBOUR))
        ids.set(std::to_string(ids.size()), id);
    respond(SERVER_WHITELIST_RECEIVED,
            ValueMap{{"giftSku", data["sku"]}, {"ids", ValueMap{{Platform::FACEBOOK, ids}}}});
}

void ExternalConnectorOffline::onKeyDown(const CNotificationData& data) {
    // The key code is compared with the character code of a capital G, so the other keys have no
    // effect here.
    if (data["keyCode"].toInt() == FORCED_LOGOUT_KEY) {
        send(SERVER_LOG_OUT_RESPONSE,
             {{"text", CTextMng::getInstance().getText(TextIDs::TID_GEN_OUT_OF_SYNC_POPUP_BODY)}});
    }
}

// Draws the prize of a scratch card from the card and token definitions in the request, and sends
// it at once.
void ExternalConnectorOffline::onScratchcard(const CNotificationData& data) {
    const auto card = data["cardDef"].as<const ScratchCardDefinition>();
    const auto token = data["prizedToken"].as<const ScratchCardTokenDefinition>();
    const auto& candidates = card->getValidRewardPowerups();
    ValueList powerups;
    // Each draw is made from the full list, so a token worth three power-ups may give the same one
    // twice. With no candidates the loop does not start, which keeps drawFrom() away from an empty
    // list and leaves the reward without power-ups.
    while (!candidates.empty() && std::ssize(powerups) < token->getRewardPowerupsAmount())
        powerups.push_back(drawFrom(candidates)->getSku());
    send(SERVER_SCRATCHCARD_CONSUME_RECEIVED, {{"cardSku", card->getSku()},
                                               {"coins", token->getRewardCoinsInflated()},
                                               {"powerups", powerups},
                                               {"scratchcards", token->getRewardScratchcardAmount()}});
}

} // namespace vespry
