#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

/// The process's one log: lines on standard error, unless a test listens. Any thread may write.
namespace vespry::Log {

using Sink = std::function<void(std::string_view line)>;

/// Returns the sink it replaces. An empty one stands for standard error.
Sink setSink(Sink sink);

void write(std::string_view line);

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write("warning: " + fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write("error: " + fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vespry::Log
