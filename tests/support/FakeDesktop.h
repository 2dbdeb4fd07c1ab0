#pragma once

#include "platform/desktop/Desktop.h"

#include <deque>
#include <string_view>

namespace vespry {

/// A desktop that a test sets up and inspects. Alerts stay open until the test answers them.
class FakeDesktop final : public Desktop {
public:
    std::string deviceLanguage = "en";
    std::string systemName = "Linux";
    std::vector<NetworkInterface> interfaces = {{"eth0", "02:00:5e:10:00:01", true}};

    bool keptAwake = false;
    /// Every alert so far, answered or not.
    std::vector<Alert> alerts;
    std::vector<std::string> openedAddresses;

    bool hasOpenAlert() const { return !mOpenAlerts.empty(); }
    /// The buttons of the oldest open alert. There must be one.
    const std::vector<std::string>& openAlertButtons() const { return mOpenAlerts.front().buttons; }
    /// Presses a button of the oldest open alert. Throws when there is no such button.
    void answerAlert(std::string_view button);

    std::string language() const override { return deviceLanguage; }
    std::string operatingSystemName() const override { return systemName; }
    std::vector<NetworkInterface> networkInterfaces() const override { return interfaces; }
    void setKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    void showAlert(const Alert& alert, std::function<void(int button)> onAnswer) override;
    bool openInBrowser(const std::string& url) override;

private:
    struct OpenAlert {
        std::vector<std::string> buttons;
        std::function<void(int)> onAnswer;
    };

    std::deque<OpenAlert> mOpenAlerts;
};

} // namespace vespry
