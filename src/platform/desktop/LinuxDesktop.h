#pragma once

#include "platform/desktop/Desktop.h"

namespace vespry {

/// The real desktop: the locale, the kernel's network interfaces, and SDL's message box and browser launcher.
class LinuxDesktop final : public Desktop {
public:
    std::string language() const override;
    std::string operatingSystemName() const override;
    std::vector<NetworkInterface> networkInterfaces() const override;
    void setKeepAwake(bool keepAwake) override;
    void showAlert(const Alert& alert, std::function<void(int button)> onAnswer) override;
    bool openInBrowser(const std::string& url) override;
};

} // namespace vespry
