#pragma once

#include "platform/net/NetworkMonitor.h"

#include <functional>
#include <string>
#include <vector>

namespace vespry {

/// A dialog of the operating system, which works whatever state the game is in.
struct Alert {
    std::string title = {};
    std::string message = {};
    /// The first is the default. Closing the dialog counts as the last.
    std::vector<std::string> buttons = {"OK"};
};

/// The operating system around the game. Alerts and addresses go through `Runtime`, which checks and times them.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// The device's language code in lower case: "en", "de".
    virtual std::string language() const = 0;
    virtual std::string operatingSystemName() const = 0;
    /// Without the loopback interface.
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
    /// Keeps the screen saver away.
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// May block until the player answers, and may answer from inside the call. Throws when the player has a choice
    /// to make and no dialog can be shown.
    virtual void showAlert(const Alert& alert, std::function<void(int button)> onAnswer) = 0;
    virtual bool openInBrowser(const std::string& url) = 0;
};

} // namespace vespry
