#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "core/net/game/Countdown.h"
#include "core/net/game/ServerEvent.h"
#include "core/net/router/NetworkEvent.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

/// The engine of the game protocol, for one login. It packs actions into numbered packets, keeps at most one packet
/// on the way, sends it again after a failure, and logs out after repeated failures, a reply to the wrong packet or
/// a long silence. It knows nothing of HTTP: an heir posts the packets and reports the replies.
class Server {
public:
    /// Off in play: a packet at a fixed period, even with nothing to say.
    static inline bool PERMANENT_UPDATES_ENABLED = false;

    static constexpr char SERVER_CHANNEL[] = "GameService";

    static constexpr char ACTION_ID_PARAMETER[] = "aid";
    static constexpr char ACTION_NAME_PARAMETER[] = "action";
    static constexpr char ACTION_ARGS_PARAMETER[] = "args";
    static constexpr char ACTION_RESULT_PARAMETER[] = "ares";

    enum class Activity { ACTIONS_CACHED, PACKET_OUTSTANDING, IDLE };

    /// Reads "token" and "encrypted".
    explicit Server(const ValueMap& params);
    virtual ~Server() = default;

    void login(Value args);
    void logout();
    bool isLogged() const { return mLogged; }

    /// Caches the action. It leaves after a quiet time, or at the next update when a send is forced.
    void sendAction(std::string_view name, Value args);
    /// Forces a send at the next update.
    void sendCommand() { mForceSendAllNow = true; }
    /// Forces a send that takes every cached action, however many there are.
    void flushAll();
    void logicUpdate(int elapsedMs);

    /// While paused, new actions do not start the quiet time.
    void pause() { mPaused = true; }
    void resume();
    bool isPaused() const { return mPaused; }
    Activity serverIsBusy() const;
    /// A packet has been posted and its reply has not come, or awaits its resend. Its results may tell what the
    /// server held before a request that went by another way and has been answered already.
    bool hasPacketOnTheWay() const { return mPacketCmdList.has_value(); }
    /// For a session that is about to be left: until it has settled, what it holds leaves as soon as no packet is on
    /// the way, all of it in one packet, without a quiet time.
    void drain() { mDraining = true; }
    /// Nothing is cached and every packet has been answered, or the session is over and can send nothing more.
    bool isSettled() const { return !mLogged || serverIsBusy() == Activity::IDLE; }

    Signal<const SessionEvent&> sessionChanged;
    /// Once for each action result, in the order of the reply.
    Signal<const ServerEvent&> responded;

protected:
    static constexpr char COMMAND_PARAMETER[] = "cmd";
    static constexpr char DATA_PARAMETER[] = "data";

    /// An override calls this first, and then posts.
    virtual void uploadPacket(const std::string& packet);
    /// Takes the reply packet, or none for a failed post.
    void downloadedCommand(const Value& packet);
    /// The server answered a post with an error code, which ends the login whatever the post was.
    void refused(int responseCode);

    std::string mToken;
    const bool mEncryptationEnabled;

private:
    /// The packet that is on the way, or awaits its resend.
    struct Packet {
        ValueList actions;
        bool carriesRetry = false;
    };

    void startBatch();
    void continueDrain();
    void sendForced();
    void sendPacketNow();
    void post(std::string_view command, ValueMap data);
    bool answersTheLogin(const Value& packet) const;
    void processLogin(const Value& data);
    void processActionList(const Value& data, int waitedMs);
    void processFailure(int waitedMs);
    void retryLogin(int waitedMs);
    std::int64_t msSincePost() const;

    int mCurrentPacketId = 1;
    int mCurrentActionId = 1;
    std::int64_t mSessionId = 0;
    std::deque<Value> mCache;
    std::optional<Packet> mPacketCmdList;
    Value mLoginParams;

    /// The quiet time after which cached actions are sent; also the delay of a resend.
    Countdown mCacheUpdatesMinTimer;
    /// The window in which each new action pushes the quiet time back.
    Countdown mCacheUpdatesMaxTimer;
    Countdown mPacketNoResponseTimer;
    Countdown mLoginRetryTimer;
    int mPermanentUpdatesTimer = 0;
    std::int64_t mStartTime = 0;

    int mRetriesCount = 0;
    int mLoginRetriesCount = 0;
    bool mRetryUploadPacket = false;
    bool mLogged = false;
    bool mLogoutDone = false;
    bool mForceSendAllNow = false;
    bool mPaused = false;
    bool mFlushAll = false;
    bool mDraining = false;
};

} // namespace vespry
