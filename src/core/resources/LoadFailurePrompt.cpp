/*
 * Collects the retries of failed files behind a single alert and runs them all on Retry, or ends
 * the program on any other button.
 */
#include "core/resources/LoadFailurePrompt.h"

#include "base/Log.h"
#include "platform/Runtime.h"

#include <cstdlib>
#include <utility>

namespace vespry {
namespace {

constexpr int RETRY_BUTTON = 0;

} // namespace

void LoadFailurePrompt::report(const std::string& address, const std::string& reason, std::function<void()> retry) {
    Log::error("could not load {}: {}", address, reason);
    mRetries.push_back(std::move(retry));
    // More than one entry means that an alert is already open, and its answer will cover this
    // failure too.
    if (mRetries.size() > 1)
        return;
    // In English, as the translations may be the very files that are missing.
    Alert alert{"Loading failed", "The game could not load this file:\n" + address, {"Retry", "Quit"}};
    Runtime::current().showAlert(mLifetime, std::move(alert), [this](int button) { onAnswer(button); });
}

void LoadFailurePrompt::reset() {
    mRetries.clear();
    mLifetime.renew();
}

void LoadFailurePrompt::onAnswer(int button) {
    if (button != RETRY_BUTTON) {
        Runtime::current().exit(EXIT_FAILURE);
        return;
    }
    // The list is emptied first, so a retry that fails at once opens a new alert instead of
    // changing the list being walked.
    for (const auto& retry : std::exchange(mRetries, {}))
        retry();
}

} // namespace vespry
