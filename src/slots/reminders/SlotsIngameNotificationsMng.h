#pragma once

#include "core/popup/ingame/CIngameNotificationsMng.h"

#include <string>

namespace vespry {

class SlotsFeedDefinition;

/// Adds the game's own notifications to the queue: offers to share a win, reminders of the power-up button, and
/// whatever else comes ready-made, such as another player's jackpot.
class SlotsIngameNotificationsMng final : public CIngameNotificationsMng {
public:
    SlotsIngameNotificationsMng();

    void openSlotsNotification(const CIngameNotificationData& request);

private:
    void offerShare(const CNotificationData& request);
    /// `figure` is the symbol of a five in a row.
    void share(const SlotsFeedDefinition& feed, const std::string& kind, int figure);
    void remindOfPowerups(const CNotificationData& request);
};

} // namespace vespry
