#pragma once

#include "core/notification/CIngameNotificationData.h"
#include "core/notification/CNotificationDataFactory.h"
#include "core/notification/CTrackingNotificationData.h"
#include "slots/notification/ProfileFlagsNotificationData.h"

#include <string_view>

namespace vespry {
class SlotsFeedDefinition;
}

/// Pooled payloads with the game's defaults filled in. For those that have none, `pooled<T>()` is all it takes.
namespace vespry::SlotsNotificationDataFactory {

Pooled<ProfileFlagsNotificationData> getProfileFlagsObject(std::string_view flag, bool value = true);

/// With the position, effects and button that all the game's notifications share.
Pooled<CIngameNotificationData> getIngameNotificationObject();
/// The offer to share a feed post.
Pooled<CIngameNotificationData> getFeedIngameNotificationObject(const SlotsFeedDefinition& feed);

Pooled<CTrackingNotificationData> getTrackingNotificationObject();
/// For the mobile analytics back-end only.
Pooled<CTrackingNotificationData> getTrackingFlurryNotificationObject();

} // namespace vespry::SlotsNotificationDataFactory
