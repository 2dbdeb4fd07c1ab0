#include "support/FakeDesktop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vespry {

void FakeDesktop::answerAlert(std::string_view button) {
    if (mOpenAlerts.empty())
        throw std::runtime_error("no alert is open");
    const OpenAlert alert = std::move(mOpenAlerts.front());
    mOpenAlerts.pop_front();
    const auto found = std::ranges::find(alert.buttons, button);
    if (found == alert.buttons.end())
        throw std::runtime_error("the alert has no button " + std::string(button));
    alert.onAnswer(static_cast<int>(found - alert.buttons.begin()));
}

void FakeDesktop::showAlert(const Alert& alert, std::function<void(int)> onAnswer) {
    alerts.push_back(alert);
    mOpenAlerts.push_back({alert.buttons, std::move(onAnswer)});
}

bool FakeDesktop::openInBrowser(const std::string& url) {
    openedAddresses.push_back(url);
    return true;
}

} // namespace vespry
