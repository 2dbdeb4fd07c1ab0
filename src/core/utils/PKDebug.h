#pragma once

#include "base/Signal.h"

#include <fmt/core.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {
class Value;
}

/// The debug log: lines on named channels of an on-screen console. Everything here does nothing unless the game runs
/// with `--debug`; what a player must be able to report goes to `Log` instead.
///
///     PKDebug::log(PKDebug::CHANNEL_SERVER, "{} answered {}", path, status);
namespace vespry::PKDebug {

enum TraceType { TYPE_NORMAL, TYPE_ASSERT, TYPE_DORMANT, TYPE_ERROR };

// A channel is any text; these are the shared ones.
inline constexpr char CHANNEL_DEFAULT[] = "";
inline constexpr char CHANNEL_ASSERT[] = "ASSERT";
inline constexpr char CHANNEL_ERROR[] = "ERROR";
inline constexpr char CHANNEL_DORMANT[] = "Dormant"; // traces of code paths this build never takes
inline constexpr char CHANNEL_TOOLKIT[] = "Toolkit";
inline constexpr char CHANNEL_LOADING[] = "Loading";
inline constexpr char CHANNEL_EXTERNAL[] = "External";
inline constexpr char CHANNEL_RESOURCES[] = "Resources";
inline constexpr char CHANNEL_SERVER[] = "Server";
inline constexpr char CHANNEL_MEMORY[] = "Memory";
inline constexpr char CHANNEL_PROFILING[] = "Profiling";
inline constexpr char CHANNEL_PARTICLES[] = "Particles";
inline constexpr char CHANNEL_PURCHASES[] = "Purchases";
inline constexpr char CHANNEL_COMPONENT[] = "Component";
inline constexpr char CHANNEL_SOCIAL[] = "Social";
inline constexpr char CHANNEL_UPDATE[] = "Update";
inline constexpr char CHANNEL_TRACK[] = "Track";

/// The framework's debug switch as it stood when the log was first used.
bool enabled();

void trace(std::string_view text, TraceType type = TYPE_NORMAL);
void traceCh(std::string_view channel, std::string_view text);
/// Dumps nested maps and lists, a line for each value.
void traceChObject(std::string_view channel, const Value& object, const std::string& prefix = "");

/// `traceCh` with a format, which is only worked out while the log is on.
template <class... Args>
void log(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
    if (enabled())
        traceCh(channel, fmt::format(format, std::forward<Args>(args)...));
}

/// Every line, with its channel first.
Signal<std::string_view, std::string_view>& lineWritten();

/// Puts the console, hidden, on the stage and starts copying its lines to standard error.
void startDebug();
void toggle();
void toggleFullScreen();
/// Shows the lines over the game until the next key or click. Ignored while such a popup is open.
void debugPopupArray(const std::vector<std::string>& lines);

} // namespace vespry::PKDebug
