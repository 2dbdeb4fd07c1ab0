/*
 * Reads typed members from a packet's object, each getter checking the type through expect before
 * it converts, so that a bad member ends in one INVALID_PARAMETERS error that names its key.
 */
#include "server/game/Arguments.h"

#include <fmt/format.h>

namespace vespry::server {

std::string Arguments::text(std::string_view key) const {
    expect(mObject[key].isText(), key);
    return mObject[key].toText();
}

std::int64_t Arguments::whole(std::string_view key) const {
    constexpr std::int64_t LARGEST_EXACT = std::int64_t{1} << 53;
    const Value& value = mObject[key];
    const std::int64_t number = value.toInt64();
    // Up to 2^53 a double holds each whole number exactly. Turning the number back into a double
    // catches fractions: 2.5 equals no whole number, so it is refused.
    expect(value.isNumber() && number >= 0 && number <= LARGEST_EXACT &&
               static_cast<double>(number) == value.toNumber(),
           key);
    return number;
}

bool Arguments::flag(std::string_view key) const {
    expect(mObject[key].isBool(), key);
    return mObject[key].truthy();
}

const ValueList& Arguments::list(std::string_view key) const {
    expect(mObject[key].isList(), key);
    return mObject[key].list();
}

void Arguments::expect(bool isValid, std::string_view key) {
    if (!isValid)
        reject(key);
}

void Arguments::reject(std::string_view key) {
    throw ProtocolError(ErrorCode::INVALID_PARAMETERS, fmt::format("\"{}\" is missing or not valid", key));
}

} // namespace vespry::server
