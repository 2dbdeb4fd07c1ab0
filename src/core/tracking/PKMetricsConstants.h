#pragma once

/// The groups, events, labels and products under which the tracking service files what it is sent.
namespace vespry::PKMetricsConstants {

inline constexpr char GROUP_ECONOMY[] = "Economy";
inline constexpr char GROUP_GAME[] = "Game";
inline constexpr char GROUP_LEVEL[] = "Level";
inline constexpr char GROUP_SESSION_STARTED[] = "SessionStarted";
inline constexpr char GROUP_SOCIAL[] = "Social";

inline constexpr char EVENT_EARN_PC[] = "Earn PC";
inline constexpr char EVENT_FEED[] = "Feed";
inline constexpr char EVENT_INVITE[] = "Invite";
inline constexpr char EVENT_LEVEL_UP[] = "Level Up";
inline constexpr char EVENT_PURCHASE_PC[] = "Purchase PC";
inline constexpr char EVENT_ROOM[] = "Room";
inline constexpr char EVENT_SESSION_STARTED[] = "Session Started";
inline constexpr char EVENT_SPEND_PC[] = "Spend PC";
inline constexpr char EVENT_SPEND_POWERUP[] = "Spend Powerup";
inline constexpr char EVENT_TUTORIAL[] = "Tutorial";

inline constexpr char LABEL_CANCELLLED[] = "Cancelled";
inline constexpr char LABEL_CONFIRMED[] = "Confirmed";
inline constexpr char LABEL_CONTINUE[] = "Continue";
inline constexpr char LABEL_ON_CLIENT[] = "On Client";
inline constexpr char LABEL_ON_FLASH[] = "On Page";
inline constexpr char LABEL_SENT[] = "Sent";
inline constexpr char LABEL_STARTED[] = "Started";

inline constexpr char PRODUCT_SOCIAL_POST[] = "Post";

} // namespace vespry::PKMetricsConstants
