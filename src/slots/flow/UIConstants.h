#pragma once

/// The names under which display objects are registered, so that effects can find them on screen.
namespace vespry::UIConstants {

inline constexpr char HUD_COINS_BALANCE[] = "hudCoinsBalance";
inline constexpr char HUD_POWERUPS_BALANCE[] = "hudPowerupsBalance";
inline constexpr char HUD_SUITE_CASH_BALANCE[] = "hudSuiteCashBalance";
inline constexpr char LOBBY_CAULDRON_COLLECT[] = "lobbyCauldronCollect";
inline constexpr char UI_PUSH_NOTIFICATIONS_POSITION_REFERENCE_DO[] = "uiPushNotificationsPositionReference";

} // namespace vespry::UIConstants
