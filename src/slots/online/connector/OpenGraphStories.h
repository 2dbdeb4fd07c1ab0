#pragma once

#include "core/notification/SubNotifyReceiver.h"

#include <string>
#include <string_view>

namespace vespry {

class ISlotsNetwork;

/// Tells the social network of the player's feats: jackpots, big wins, bonus games, new machines.
class OpenGraphStories final : public SubNotifyReceiver {
public:
    OpenGraphStories(ISlotsNetwork& network, std::string environment);

    std::string getName() const override { return "OpenGraphStories"; }

private:
    void tell(std::string_view story, const ValueMap& parameters);
    void onSpinEnd(const CNotificationData& data);
    void onFiveInARow(const CNotificationData& data);

    ISlotsNetwork& mNetwork;
    std::string mEnvironment;
};

} // namespace vespry
