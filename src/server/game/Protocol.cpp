/*
 * Answers the game client's signed POST requests. A packet passes the signature check, then either
 * opens a session or runs a list of numbered actions on one Turn, which is saved after the last of
 * them. Each action's reply is stored under its number in the session, so a packet that is sent
 * again gets the old replies and does not play twice. Refusals are thrown through refuseUnless.
 */
#include "server/game/Protocol.h"

#include "base/Json.h"
#include "base/Md5.h"
#include "base/Strings.h"
#include "server/game/Actions.h"
#include "server/http/Router.h"

#include <fmt/format.h>

namespace vespry::server::Protocol {
namespace {

using Action = ValueMap (*)(Turn&, const Arguments&);

ValueMap acknowledge(Turn&, const Arguments&) {
    return {};
}

// The names are the client's own and must match exactly, including their mixed case. Actions that
// need no work still have an entry, since an unknown name refuses the packet.
Action findAction(const std::string& name) {
    static const OrderedMap<Action> ACTIONS{
        {"spin", Actions::spin},
        {"jackpot", Actions::jackpots},
        {"zero", Actions::zero},
        {"powup", Actions::usePowerup},
        {"addMGCoins", Actions::endBonusGame},
        {"uprofile", Actions::profile},
        {"SetFlag", Actions::setFlag},
        {"tutorialCompleted", Actions::completeTutorial},
        {"levelUp", Actions::levelUp},
        {"AddFeed", Actions::addFeed},
        {"collectBonus", Actions::collectBonus},
        {"ipurchase", Actions::takeFreeProduct},
        {"PendingTransaction", Actions::pendingTransaction},
        {"consumeFreeScratchcard", Actions::consumeFreeCard},
        {"consumePremiumScratchcard", Actions::consumePaidCard},
        {"skipFreeScratchcard", Actions::skipFreeCard},
        {"scmigration", Actions::refundSuiteCash},
        // A paid card that is put aside stays the player's.
        {"skipPremiumScratchcard", acknowledge},
        // A gift is paid by the route that accepts it, never on the client's word.
        {"AddGift", acknowledge},
    };
    const Action action = ACTIONS.get(name);
    refuseUnless(action != nullptr, ErrorCode::UNKNOWN_COMMAND, "there is no such action");
    return action;
}

std::string field(const Request& request, std::string_view name) {
    auto value = request.find(name);
    refuseUnless(value.has_value(), ErrorCode::INVALID_PARAMETERS, "a form field is missing");
    return std::move(*value);
}

// The signature is the MD5 of the fields as name=value, joined with "&" in the order listed,
// followed by the account's token and the salt. The order is part of what is signed. Whether the
// account exists is checked last, so a request with a wrong signature gets the same answer either
// way.
AccountId checkSignature(World& world, const Request& request) {
    refuseUnless(field(request, "version") == CLIENT_VERSION, ErrorCode::WRONG_APP_VERSION, "please update the game");
    std::vector<std::string> pairs;
    for (const std::string_view name : {"data", "flash_version", "platform", "platform_type", "uid", "version"})
        pairs.push_back(fmt::format("{}={}", name, field(request, name)));
    const AccountId account = Accounts::parseId(field(request, "uid"));
    const std::string expected = md5Hex(join(pairs, "&") + world.accounts.token(account) + world.salt);
    refuseUnless(Secrets::equal(field(request, "sig"), expected), ErrorCode::INVALID_SIGNATURE, "wrong signature");
    refuseUnless(world.accounts.exists(account), ErrorCode::ACCOUNT_NOT_FOUND, "there is no such account");
    return account;
}

std::string logIn(World& world, AccountId account) {
    const ValueMap result{{"status", "OK"}, {"aBillingPKey", world.secrets.publicKey()}};
    return Json::write(
        ValueMap{{"cmd", "login"}, {"data", ValueMap{{"sid", world.sessions.open(account)}, {"res", result}}}});
}

/// The action's entry in the reply, as JSON text.
std::string runAction(Turn& turn, const Value& record, std::vector<ActionRecord>& ran) {
    const std::string name = Arguments(record).text("action");
    // Looked up before the entry is written: the name goes into the JSON below unescaped, which
    // works because findAction has refused names outside its table.
    Value result = findAction(name)(turn, Arguments(record["args"]));
    std::string entry = fmt::format(R"({{"action":"{}","ares":{}}})", name, Json::write(result));
    // The result is moved away here, so its JSON must already have been written.
    ran.push_back({name, record["args"], std::move(result)});
    return entry;
}

void remember(World& world, std::vector<ActionRecord> ran) {
    for (ActionRecord& record : ran)
        world.recentActions.add(std::move(record));
}

std::string runActions(Turn turn, const Arguments& packet) {
    Sessions& sessions = turn.world.sessions;
    const Sessions::Id session = packet.whole("sid");
    const std::int64_t packetId = packet.whole("pid");
    const ValueList& records = packet.list("args");
    // Ties the packet's length to the number of results kept, so that a repeated packet can still
    // be answered from them.
    refuseUnless(std::ssize(records) <= Sessions::RESULTS_KEPT, ErrorCode::INVALID_PARAMETERS, "too many actions");
    refuseUnless(sessions.belongsTo(session, turn.account), ErrorCode::SESSION_ERROR, "the session has ended");
    std::int64_t lastAction = sessions.lastAction(session);
    // No action has run in this session yet, so this is where it takes over from the account's
    // earlier ones. Later packets skip the step.
    if (lastAction == 0)
        sessions.supersedeEarlier(session, turn.account);

    std::vector<std::string> entries;
    std::vector<ActionRecord> ran;
    for (const Value& record : records) {
        const std::int64_t action = Arguments(record).whole("aid");
        // Only the next number in line runs. After action 4, a packet with 4, 5 and 6 gets the
        // stored reply for 4 and runs 5 and 6; an 8 after that has no stored reply and is refused.
        // Comparing with a running count also lets one packet mix old and new actions.
        if (action == lastAction + 1) {
            entries.push_back(runAction(turn, record, ran));
            sessions.storeResult(session, ++lastAction, entries.back());
        } else {
            auto stored = sessions.result(session, action);
            refuseUnless(stored.has_value(), ErrorCode::SESSION_ERROR, "an action is out of order");
            entries.push_back(std::move(*stored));
        }
    }
    turn.save();
    // Comes after the save, so the recent actions list just those whose turn was saved. Replies
    // taken from the store are not in it again, as runAction alone fills the list.
    remember(turn.world, std::move(ran));
    return fmt::format(R"({{"cmd":"actionList","data":{{"pid":{},"res":[{}]}}}})", packetId, fmt::join(entries, ","));
}

Response answerPacket(World& world, const Request& request) {
    const AccountId account = checkSignature(world, request);
    // Data that is not JSON becomes an empty value, which the strict read of "cmd" then turns down
    // like a missing member.
    const Value packet = Json::parse(field(request, "data")).value_or(Value());
    const std::string command = Arguments(packet).text("cmd");
    refuseUnless(command == "login" || command == "actionList", ErrorCode::UNKNOWN_COMMAND, "there is no such command");
    std::string reply = command == "login"
                            ? logIn(world, account)
                            : runActions(Turn(world, account, request.baseUrl), Arguments(packet["data"]));
    // The reply is already JSON text and goes in as a string, so the client has to parse "data" a
    // second time.
    return Response::json(ValueMap{{"service", "Command"}, {"response_code", 0}, {"data", std::move(reply)}});
}

} // namespace

void addTo(Router& router) {
    router.post("game", answerPacket);
}

} // namespace vespry::server::Protocol
