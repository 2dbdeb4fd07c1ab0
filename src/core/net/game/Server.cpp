/*
 * Gathers game actions into numbered packets and keeps at most one of them unanswered. Callers
 * only fill the cache and set flags; logicUpdate, run with each frame's milliseconds, advances the
 * timers and decides when to send. A reply enters at downloadedCommand, which sorts it into a
 * login answer, a list of results or a failure. A failed packet is kept and sent again after a
 * delay, a failed login has a retry timer of its own, and too many failures end in logout.
 * Outcomes leave through the signals sessionChanged and responded.
 */
#include "core/net/game/Server.h"

#include "base/Json.h"
#include "core/utils/PKDebug.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vespry {

namespace {

// The first wait starts with a batch and is pushed back by later actions; the second limits for
// how long they may do so. With actions at 0 and 1500 ms the batch is due at 3500. In a steady
// stream an action at 6900 can still move it to 8900, but one after 7000 cannot.
constexpr int CACHE_UPDATES_MIN_TIME = 2000;
constexpr int CACHE_UPDATES_MAX_TIME = 7000;
constexpr std::size_t MAX_CMDS_IN_ONE_PACKET = 15;
constexpr int PACKET_RETRY_TIMEOUT = 20000;
constexpr int PACKET_NO_RESPONSE_TIMEOUT = 120000;
constexpr int RETRY_COUNTS_TO_LOGOUT_GAMEPLAY = 3;
constexpr int LOGIN_RETRY_TIMEOUT = 5000;
constexpr int PERMANENT_UPDATES_TIME = 10000;

constexpr char COMMAND_LOGIN[] = "login";
constexpr char COMMAND_ACTIONLIST[] = "actionList";
constexpr char ARGS_PARAMETER[] = "args";
constexpr char RESULT_PARAMETER[] = "res";
constexpr char PACKET_ID_PARAMETER[] = "pid";
constexpr char SESSION_ID_PARAMETER[] = "sid";
constexpr char STATUS_PARAMETER[] = "status";
constexpr char STATUS_OK[] = "OK";
constexpr char STATUS_OUT[] = "OUT";

} // namespace

Server::Server(const ValueMap& params)
    : mToken(params.get("token").toText()), mEncryptationEnabled(params.get("encrypted").toText() == "true") {}

void Server::login(Value args) {
    mLogged = false;
    mLoginParams = std::move(args);
    PKDebug::log(SERVER_CHANNEL, ">>>>>>>>>>> Sending LOGIN...");
    post(COMMAND_LOGIN, {{ARGS_PARAMETER, mLoginParams}});
}

void Server::logout() {
    // Keeps a post that fails later from being retried as a login.
    mLogoutDone = true;
    mLogged = false;
    sessionChanged.emit(SessionEvent(SessionEvent::LOGOUT, ValueMap{}));
}

void Server::sendAction(std::string_view name, Value args) {
    // While paused, actions are still numbered and cached, but start no wait; resume does that.
    if (!mPaused) {
        if (mCache.empty() && !mCacheUpdatesMinTimer.isRunning())
            startBatch();
        else if (mCacheUpdatesMaxTimer.isRunning())
            mCacheUpdatesMinTimer.raiseTo(CACHE_UPDATES_MIN_TIME);
    }
    mCache.emplace_back(ValueMap{{ACTION_ID_PARAMETER, mCurrentActionId++},
                                 {ACTION_NAME_PARAMETER, name},
                                 {ACTION_ARGS_PARAMETER, std::move(args)}});
}

void Server::flushAll() {
    // Stays set until a packet is really sent, so the limit is lifted even if one on the way
    // delays the flush.
    mFlushAll = true;
    mForceSendAllNow = true;
}

void Server::resume() {
    mPaused = false;
    if (!mCacheUpdatesMinTimer.isRunning())
        startBatch();
}

Server::Activity Server::serverIsBusy() const {
    if (!mCache.empty())
        return Activity::ACTIONS_CACHED;
    return mPacketCmdList ? Activity::PACKET_OUTSTANDING : Activity::IDLE;
}

void Server::startBatch() {
    mCacheUpdatesMinTimer.start(CACHE_UPDATES_MIN_TIME);
    mCacheUpdatesMaxTimer.start(CACHE_UPDATES_MAX_TIME);
}

void Server::logicUpdate(int elapsedMs) {
    if (mLoginRetryTimer.advance(elapsedMs)) {
        // The argument is passed by value, so the member is copied before login moves the copy
        // back into it.
        login(mLoginParams);
        return;
    }

    mCacheUpdatesMaxTimer.advance(elapsedMs);
    if (mCacheUpdatesMinTimer.advance(elapsedMs))
        mForceSendAllNow = true;
    // Has to come before the test of mForceSendAllNow, which it may set.
    if (mDraining)
        continueDrain();
    if (PERMANENT_UPDATES_ENABLED && (mPermanentUpdatesTimer -= elapsedMs) <= 0) {
        mPermanentUpdatesTimer = PERMANENT_UPDATES_TIME;
        mForceSendAllNow = true;
    }

    if (std::exchange(mForceSendAllNow, false)) {
        // A packet still awaiting its reply puts the send off; one marked as failed is let through
        // to go out again.
        if (mPacketCmdList && !mRetryUploadPacket) {
            mCacheUpdatesMinTimer.raiseTo(CACHE_UPDATES_MIN_TIME);
            return;
        }
        sendForced();
    }

    if (mPacketNoResponseTimer.advance(elapsedMs)) {
        PKDebug::log(SERVER_CHANNEL, "*** Server not responded in a long time ***");
        logout();
    }
}

void Server::continueDrain() {
    mDraining = !isSettled();
    // The packet on the way holds the rest back, and one that failed keeps its resend's delay: sent at once again and
    // again on a network that is down, it would end the session in a few frames.
    if (mDraining && !mPacketCmdList)
        flushAll();
}

void Server::sendForced() {
    sendPacketNow();
    // Without a flush, 15 of 20 cached actions go now, and the timer brings on the next send for
    // the other 5.
    if (mCache.empty())
        mCacheUpdatesMinTimer.stop();
    else
        mCacheUpdatesMinTimer.raiseTo(CACHE_UPDATES_MIN_TIME);
    mPermanentUpdatesTimer = PERMANENT_UPDATES_TIME;
}

void Server::sendPacketNow() {
    if (!mLogged)
        return;
    if (mCache.empty() && !mPacketCmdList) {
        if (!PERMANENT_UPDATES_ENABLED)
            return;
        sendAction("empty", ValueMap{});
    }
    mRetryUploadPacket = false;
    PKDebug::log(SERVER_CHANNEL, "** Server Request ({}) >>>>", mCurrentPacketId);

    // An existing packet goes out again with its old actions in front of newly cached ones. It is
    // marked as a retry once it goes out with nothing added.
    if (!mPacketCmdList)
        mPacketCmdList = Packet{};
    else if (mCache.empty())
        mPacketCmdList->carriesRetry = true;

    ValueList& actions = mPacketCmdList->actions;
    const bool takesAll = std::exchange(mFlushAll, false);
    // The limit counts only what is taken now: a failed packet of 15 that picks up 4 cached
    // actions holds 19.
    for (std::size_t taken = 0; !mCache.empty() && (takesAll || taken < MAX_CMDS_IN_ONE_PACKET); ++taken) {
        actions.push_back(std::move(mCache.front()));
        mCache.pop_front();
    }
    for (const Value& action : actions)
        PKDebug::log(SERVER_CHANNEL, ">> {}( {} )", action[ACTION_NAME_PARAMETER].toText(),
                     Json::write(action[ACTION_ARGS_PARAMETER]));

    ValueMap data{
        {ARGS_PARAMETER, actions}, {PACKET_ID_PARAMETER, mCurrentPacketId}, {SESSION_ID_PARAMETER, mSessionId}};
    if (mPacketCmdList->carriesRetry)
        data.set("retry", 0);
    post(COMMAND_ACTIONLIST, std::move(data));
}

void Server::post(std::string_view command, ValueMap data) {
    mStartTime = Runtime::current().clock().nowMs();
    uploadPacket(Json::write(ValueMap{{COMMAND_PARAMETER, command}, {DATA_PARAMETER, std::move(data)}}));
}

void Server::uploadPacket(const std::string&) {
    mPacketNoResponseTimer.start(PACKET_NO_RESPONSE_TIMEOUT);
}

std::int64_t Server::msSincePost() const {
    return Runtime::current().clock().nowMs() - mStartTime;
}

void Server::refused(int responseCode) {
    // Shaped as a login reply with status OUT, the one kind that answersTheLogin accepts even
    // while logged in.
    const ValueMap answer{{STATUS_PARAMETER, STATUS_OUT}, {"response_code", responseCode}};
    downloadedCommand(
        ValueMap{{COMMAND_PARAMETER, COMMAND_LOGIN}, {DATA_PARAMETER, ValueMap{{RESULT_PARAMETER, answer}}}});
}

void Server::downloadedCommand(const Value& packet) {
    // Read before the stop clears it: with 115000 ms left of 120000, the reply took 5000.
    const int waitedMs = PACKET_NO_RESPONSE_TIMEOUT - mPacketNoResponseTimer.remainingMs();
    mPacketNoResponseTimer.stop();

    // A reply that does not fit what was posted is a failed post: anything else would leave the game waiting.
    if (answersTheLogin(packet))
        processLogin(packet[DATA_PARAMETER]);
    else if (mLogged && packet[COMMAND_PARAMETER] == COMMAND_ACTIONLIST)
        processActionList(packet[DATA_PARAMETER], waitedMs);
    else
        processFailure(waitedMs);
}

bool Server::answersTheLogin(const Value& packet) const {
    const bool endsLogin = packet[DATA_PARAMETER][RESULT_PARAMETER][STATUS_PARAMETER] == STATUS_OUT;
    return packet[COMMAND_PARAMETER] == COMMAND_LOGIN && (!mLogged || endsLogin);
}

void Server::processLogin(const Value& data) {
    const Value& answer = data[RESULT_PARAMETER];
    ++mCurrentPacketId;
    // Set before any signal, so that listeners already find the new login state.
    mLogged = answer[STATUS_PARAMETER] == STATUS_OK;
    if (mLogged) {
        mSessionId = data[SESSION_ID_PARAMETER].toInt64();
        mToken = answer["token"].toOptionalText().value_or(mToken);
        PKDebug::log(SERVER_CHANNEL, ">>>>>>>>>>>>>>>> Login OK <<<<<<<<<<<<<<");
        sessionChanged.emit(SessionEvent(SessionEvent::LOGIN, answer));
    } else if (answer[STATUS_PARAMETER] == STATUS_OUT) {
        PKDebug::log(SERVER_CHANNEL, ">>>>>>>>>>>>>>>> LogOut from Server <<<<<<<<<<<<<<");
        sessionChanged.emit(SessionEvent(SessionEvent::LOGOUT, answer));
    } else {
        // An answer that is neither OK nor OUT is reported at once; only posts without a fitting
        // reply go to retryLogin.
        PKDebug::log(SERVER_CHANNEL, ">>>>>>>>>>>>>>>> Login FAILED <<<<<<<<<<<<<<");
        sessionChanged.emit(SessionEvent(SessionEvent::ERROR, answer));
    }
}

void Server::processActionList(const Value& data, int waitedMs) {
    const int packetId = data[PACKET_ID_PARAMETER].toInt();
    // A negative id is let through as if it matched the current packet.
    if (packetId != mCurrentPacketId && packetId >= 0) {
        PKDebug::log(SERVER_CHANNEL, "Server Command Response NOT MATCH ({}) instead of {}", packetId,
                     mCurrentPacketId);
        logout();
        return;
    }
    if (!data[RESULT_PARAMETER].isList()) {
        processFailure(waitedMs);
        return;
    }
    // Cleared before the results are emitted, so listeners that send new actions find no packet
    // outstanding. Resetting the count means that only failures in a row add up.
    mPacketCmdList.reset();
    mRetriesCount = 0;
    ++mCurrentPacketId;
    PKDebug::log(SERVER_CHANNEL, "** Server Response ({}) {} <<<<", packetId, msSincePost());
    for (const Value& result : data[RESULT_PARAMETER].list())
        responded.emit({ServerEvent::onServerResponse, result});
}

void Server::processFailure(int waitedMs) {
    PKDebug::log(SERVER_CHANNEL, "** Server Response ({}) {} <<xx FAILED", mCurrentPacketId, msSincePost());
    if (!mLogged && !mLogoutDone) {
        retryLogin(waitedMs);
        return;
    }
    // Three failures in a row are retried; the fourth ends the session.
    if (++mRetriesCount > RETRY_COUNTS_TO_LOGOUT_GAMEPLAY) {
        logout();
        return;
    }
    // The time already waited counts towards the delay: a failure after 5000 ms leaves 15000. The
    // least is 1, since a countdown started at 0 never reports running out.
    const int delayMs = std::max(1, PACKET_RETRY_TIMEOUT - waitedMs);
    mRetryUploadPacket = true;
    // The batch timer doubles as the resend timer: when it runs out, logicUpdate forces a send,
    // and the retry mark lets the kept packet through.
    mCacheUpdatesMinTimer.start(delayMs);
    // Each attempt has its own id: what failed as 7 goes out again as 8, and a late reply naming 7
    // no longer matches.
    ++mCurrentPacketId;
    PKDebug::log(SERVER_CHANNEL, "** going to retry: {} in {} milliseconds", mRetriesCount, delayMs);
}

void Server::retryLogin(int waitedMs) {
    if (mLoginRetriesCount >= RETRY_COUNTS_TO_LOGOUT_GAMEPLAY) {
        PKDebug::log(SERVER_CHANNEL, "** impossible to login with server **");
        logout();
        return;
    }
    // A login that failed after 2000 ms is repeated in 3000, and one that took over 5000 almost at
    // once.
    const int delayMs = std::max(1, LOGIN_RETRY_TIMEOUT - waitedMs);
    ++mLoginRetriesCount;
    mLoginRetryTimer.start(delayMs);
    PKDebug::log(SERVER_CHANNEL, "** going to retry LOGIN in {} milliseconds", delayMs);
}

} // namespace vespry
