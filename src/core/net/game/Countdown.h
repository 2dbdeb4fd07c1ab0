#pragma once

#include <algorithm>

namespace vespry {

/// A timer that counts the frames' milliseconds, and so stands still while the game does.
class Countdown {
public:
    void start(int ms) { mRemainingMs = ms; }
    void raiseTo(int ms) { mRemainingMs = std::max(mRemainingMs, ms); }
    void stop() { mRemainingMs = 0; }

    bool isRunning() const { return mRemainingMs > 0; }
    int remainingMs() const { return mRemainingMs; }

    /// True in the one frame in which it runs out.
    bool advance(int elapsedMs) {
        if (!isRunning())
            return false;
        mRemainingMs = std::max(mRemainingMs - elapsedMs, 0);
        return !isRunning();
    }

private:
    int mRemainingMs = 0;
};

} // namespace vespry
