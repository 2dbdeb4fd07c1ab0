/*
 * Puts a sink of its own in place of the log's current one, gathers the lines in a string under a
 * lock, and hands the former sink back when it is destroyed.
 */
#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <string_view>

namespace vespry {

/// Collects what is logged while it exists.
class LogCapture {
public:
    LogCapture()
        : mFormerSink(Log::setSink([this](std::string_view line) {
              const std::lock_guard lock(mMutex);
              mText.append(line).push_back('\n');
          })) {}
    ~LogCapture() { Log::setSink(mFormerSink); }

    std::string text() const {
        const std::lock_guard lock(mMutex);
        return mText;
    }

    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }

private:
    // The mutex and the text stand before `mFormerSink`, whose initializer installs the sink: both
    // must exist once lines can arrive.
    mutable std::mutex mMutex;
    std::string mText;
    Log::Sink mFormerSink;
};

} // namespace vespry
