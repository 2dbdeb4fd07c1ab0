#pragma once

#include "slots/online/network/plugins/StatePlugin.h"

#include <string>

namespace vespry {

class ConnectedServices;

/// Connects and disconnects the social network. While it is connected, the next game login is a social one.
class FacebookPlatformMobilePlugin final : public StatePlugin {
public:
    explicit FacebookPlatformMobilePlugin(ConnectedServices& services);

    std::string getName() const override { return "FacebookPlatformPlugin"; }

private:
    enum State {
        STATE_LOGGED_OUT,
        STATE_LOGGING_IN_SILENT,
        STATE_LOGGING_IN,
        STATE_LOGGED_IN,
        STATE_LOGGING_OUT,
        STATE_NOT_AVAILABLE,
    };

    void changeState(int state) override;

    ConnectedServices& mServices;
};

} // namespace vespry
