#pragma once

/// The names by which the framework's components are enabled, found and depended on.
namespace vespry::CComponentName {

inline constexpr char POPUP_MNG[] = "PopupMng";
inline constexpr char LAYER_MNG[] = "LayerMng";
inline constexpr char SOUND_MNG[] = "SoundMng";
inline constexpr char TEXT_MNG[] = "CTextMng";
inline constexpr char DEBUG_MNG[] = "DebugMng";
inline constexpr char PROFILE_MNG[] = "ProfileMng";
inline constexpr char CUSTOMIZER_MNG[] = "CustomizerMng";
inline constexpr char INGAME_NOTIFICATIONS_MNG[] = "IngameNotificationsMng";
inline constexpr char FEED_DEF_MNG[] = "FeedDefinitionMng";
inline constexpr char PURCHASE_SERVICE[] = "PurchaseService";
inline constexpr char INGAME_NOTIFICATION[] = "IngameNotification";

} // namespace vespry::CComponentName
