#pragma once

#include "base/Lifetime.h"

#include <functional>
#include <string>
#include <vector>

namespace vespry {

/// Tells the player that a file the game needs did not load, and offers Retry and Quit. Failures come in bunches, so
/// there is one alert at a time, and its answer holds for all that have failed meanwhile.
class LoadFailurePrompt {
public:
    void report(const std::string& address, const std::string& reason, std::function<void()> retry);
    /// Forgets the failures; the answer to an open alert is then ignored.
    void reset();

private:
    void onAnswer(int button);

    std::vector<std::function<void()>> mRetries;
    Lifetime mLifetime;
};

} // namespace vespry
