/*
 * Hands each line to the installed sink, or to standard error when there is none, while holding
 * one mutex, so a sink must not log or call `setSink` itself.
 */
#include "base/Log.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace vespry::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

} // namespace

Sink setSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void write(std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(line);
    else
        std::cerr << line << '\n';
}

} // namespace vespry::Log
