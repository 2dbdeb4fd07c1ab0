/*
 * Picks the message class by the tid of a received object, and writes a message out again with its
 * id and signature beside type, command and data.
 */
#include "core/net/game/RTMessage.h"

namespace vespry {

std::shared_ptr<RTMessage> RTMessage::create(const Value& object) {
    if (object["tid"] == RTMessageType::GAME)
        return std::make_shared<GameMessage>(object["cmd"].toText(), object["data"]);
    if (object["tid"] == RTMessageType::ROOM)
        return std::make_shared<RoomMessage>(object["cmd"].toText(), object["data"]);
    return nullptr;
}

Value RTMessage::toJSON() const {
    return ValueMap{{"tid", mType}, {"mid", mMessageId}, {"cmd", mCommand}, {"data", mData}, {"sig", mSignature}};
}

} // namespace vespry
