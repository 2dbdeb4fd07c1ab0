/*
 * Sends debug text as pairs of channel and line through one signal. `trace` turns its type into a
 * channel and `traceChObject` walks nested values, and both end in `traceCh`, which emits. The
 * switch and the signal live in one shared object.
 */
#include "core/utils/PKDebug.h"

#include "base/Singleton.h"
#include "base/Value.h"
#include "core/config/VelumarConfiguration.h"

namespace vespry::PKDebug {

namespace {

constexpr char INDENT[] = "---- ";

struct DebugLog : Singleton<DebugLog> {
    // Read once, when this object is built, so a later change of the configuration does not reach
    // the log.
    const bool enabled = VelumarConfiguration::mDebug;
    Signal<std::string_view, std::string_view> lineWritten;
};

/// A list reads as a map from its positions.
ValueMap membersOf(const Value& object) {
    ValueMap members = object.map();
    // The key is the size before the insertion, so a list of three gets "0", "1" and "2".
    for (const Value& item : object.list())
        members.set(std::to_string(members.size()), item);
    return members;
}

} // namespace

bool enabled() {
    return DebugLog::getInstance().enabled;
}

Signal<std::string_view, std::string_view>& lineWritten() {
    return DebugLog::getInstance().lineWritten;
}

void trace(std::string_view text, TraceType type) {
    // Indexed by `TraceType`, so the order must follow the enum.
    constexpr const char* CHANNELS[] = {CHANNEL_DEFAULT, CHANNEL_ASSERT, CHANNEL_DORMANT, CHANNEL_ERROR};
    traceCh(CHANNELS[type], text);
}

void traceCh(std::string_view channel, std::string_view text) {
    if (enabled())
        lineWritten().emit(channel, text);
}

void traceChObject(std::string_view channel, const Value& object, const std::string& prefix) {
    if (!enabled())
        return;
    const ValueMap members = membersOf(object);
    // Three passes keep an object's plain values together above its nested maps, with the lists
    // last.
    for (const auto& [key, value] : members) {
        if (!value.isMap() && !value.isList())
            log(channel, "{}- {} = {}", prefix, key, value.toOptionalText().value_or("null"));
    }
    for (const auto& [key, value] : members) {
        if (value.isMap()) {
            log(channel, "{}+ {}{{}}", prefix, key);
            traceChObject(channel, value, prefix + INDENT);
        }
    }
    for (const auto& [key, value] : members) {
        const ValueList& items = value.list();
        if (value.isList() && items.empty())
            log(channel, "{}+ {}[]", prefix, key);
        for (std::size_t index = 0; index < items.size(); ++index) {
            log(channel, "{}+ {}[{}/{}]", prefix, key, index, items.size());
            traceChObject(channel, items[index], prefix + INDENT);
        }
    }
}

} // namespace vespry::PKDebug
