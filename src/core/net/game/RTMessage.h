#pragma once

#include "base/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vespry {

enum class RTMessageType { GAME, ROOM };

/// A message of the game server: a command's name with its data.
class RTMessage {
public:
    RTMessage(RTMessageType type, std::string command, Value data)
        : mType(type), mCommand(std::move(command)), mData(std::move(data)) {}
    virtual ~RTMessage() = default;

    /// From a received {tid, cmd, data}; null without a known type.
    static std::shared_ptr<RTMessage> create(const Value& object);

    RTMessageType getTid() const { return mType; }
    void setMessageId(int id) { mMessageId = id; }
    const std::string& getCommand() const { return mCommand; }
    const Value& getData() const { return mData; }
    Value toJSON() const;

private:
    RTMessageType mType;
    int mMessageId = 0;
    std::string mCommand;
    Value mData;
    std::optional<std::string> mSignature;
};

/// The result of one game action.
struct GameMessage final : RTMessage {
    GameMessage(std::string command, Value data)
        : RTMessage(RTMessageType::GAME, std::move(command), std::move(data)) {}
};

struct RoomMessage final : RTMessage {
    static constexpr char GET_ROOM[] = "getRoom";
    static constexpr char START_ROOM[] = "startRoom";

    RoomMessage(std::string command, Value data)
        : RTMessage(RTMessageType::ROOM, std::move(command), std::move(data)) {}
};

} // namespace vespry
