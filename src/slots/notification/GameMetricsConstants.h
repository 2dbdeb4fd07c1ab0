/*
 * Gathers the fixed texts for tracking events, labels, products and details in one place, as
 * constants that every including file shares. Callers pass the constant, so a name is spelled the
 * same wherever it is tracked.
 */
#pragma once

/// The tracking names that only this game uses.
namespace vespry::GameMetricsConstants {

// These names carry capitals and spaces inside the text itself; a tracker that compares exact
// texts would take another spelling for a different event.
inline constexpr char EVENT_RMG_CLICK[] = "RMG Click";
inline constexpr char EVENT_RMG_START[] = "RMG Start";
inline constexpr char LABEL_RMG_NEW_USER[] = "New User";
inline constexpr char LABEL_RMG_RETURNING_USER[] = "Returning User";

inline constexpr char PRODUCT_ECONOMY_EARN_PC_DAILY_BONUS[] = "daily bonus";
inline constexpr char PRODUCT_ECONOMY_EARN_PC_GAME_WINNINGS[] = "game winnings";
// The closing 1 or 2 is part of the tracked text, which keeps the two popups of one occasion
// apart.
inline constexpr char PRODUCT_SOCIAL_INVITE_PLACE_POPUP_SESSION_START_1[] = "popup session start 1";
inline constexpr char PRODUCT_SOCIAL_INVITE_PLACE_POPUP_SESSION_START_2[] = "popup session start 2";
inline constexpr char PRODUCT_SOCIAL_INVITE_PLACE_POPUP_INACTIVITY_1[] = "popup inactivity 1";
inline constexpr char PRODUCT_SOCIAL_INVITE_PLACE_POPUP_INACTIVITY_2[] = "popup inactivity 2";
inline constexpr char PRODUCT_DETAILS_SOCIAL_NEW_PLAYER[] = "new player";

// Events of the mobile analytics service.
inline constexpr char FLURRY_EVENT_LEVEL_UP[] = "level_up";
inline constexpr char FLURRY_EVENT_MACHINE_ENTERED[] = "machine_entered";
inline constexpr char FLURRY_EVENT_PURCHASE_COINS[] = "purchase_coins";
inline constexpr char FLURRY_EVENT_PURCHASE_MACHINE[] = "purchase_machine";
inline constexpr char FLURRY_EVENT_PURCHASE_POWERUPS[] = "purchase_powerups";
inline constexpr char FLURRY_EVENT_PURCHASE_SCRATCHCARDS[] = "purchase_scratchcards";
inline constexpr char FLURRY_EVENT_TUTORIAL_END[] = "tutorial_end";
inline constexpr char FLURRY_EVENT_TUTORIAL_START[] = "tutorial_start";

} // namespace vespry::GameMetricsConstants
