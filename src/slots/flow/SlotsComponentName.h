/*
 * Gives the flow and its components one shared spelling for the names used in lookups at run time.
 * SlotsFlow, for one, finds a component by such a name and casts it to the interface that it
 * needs, or enables and removes a screen by name. The compiler can't check that a component
 * carries the expected name, so each value has to stay distinct and match on both sides.
 */
#pragma once

/// The names by which the game's components and popups are enabled, found and depended on.
namespace vespry::SlotsComponentName {

// SlotsFlow casts the component found under this name to IRealMoneyService. If the cast gives
// null, the player counts as not applicable, and a login leads to the menu instead of the choice
// of game mode.
inline constexpr char BETABLE_MNG[] = "BetableMng";
inline constexpr char DEVICE_PUSH_NOTIFICATION_MNG[] = "DevicePushNotificationMng";
inline constexpr char EFFECT_MNG[] = "EffectMng";
inline constexpr char EXTERNAL_CONNECTOR_ONLINE[] = "ExternalConnectorOnline";
// SlotsFlow holds changes of state while the IScreenLock found under this name reports a lock. If
// the cast gives null, the screen counts as unlocked and no change is held.
inline constexpr char SCREEN_LOCK[] = "ScreenLock";
inline constexpr char WARNING_POPUP_CONTROLLER[] = "WarningPopupController";

inline constexpr char LINE_DEF_MNG[] = "LineDefMng";
inline constexpr char PRIZE_DEF_MNG[] = "PrizeDefMng";
inline constexpr char REEL_DEF_MNG[] = "ReelDefMng";
inline constexpr char BET_DEF_MNG[] = "BetDefMng";
inline constexpr char MECHANIC_DEF_MNG[] = "MechanicDefMng";
inline constexpr char MACHINE_DEF_MNG[] = "MachineDefMng";
inline constexpr char POWERUP_DEF_MNG[] = "PowerupDefMng";
inline constexpr char TUTORIAL_DEF_MNG[] = "TutorialDefMng";
inline constexpr char COIN_DEF_MNG[] = "CoinDefMng";
inline constexpr char POWERUP_PACK_DEF_MNG[] = "PowerupPackDefMng";
inline constexpr char POWERUP_PACK_ITEM_DEF_MNG[] = "PowerupPackItemDefMng";
inline constexpr char MACHINE_SALES_DEF_MNG[] = "MachineSalesDefMng";
inline constexpr char GIFT_DEF_MNG[] = "GiftDefMng";
// The value lacks the "DefMng" ending of the others in this group, so these names can't be derived
// by a pattern.
inline constexpr char SETTINGS[] = "Settings";
inline constexpr char LEVEL_DEF_MNG[] = "LevelDefMng";
inline constexpr char FEED_DEF_MNG[] = "FeedDefMng";
inline constexpr char SCRATCH_CARD_DEF_MNG[] = "ScratchCardDefMng";
inline constexpr char SCRATCH_CARD_TOKEN_DEF_MNG[] = "ScratchCardTokenDefMng";
inline constexpr char SCRATCH_CARD_SALE_DEF_MNG[] = "ScratchCardSaleDefMng";
inline constexpr char FEATURE_DEF_MNG[] = "FeatureDefMng";
inline constexpr char PROMOTION_PACK_DEF_MNG[] = "PromotionPackDefMng";
inline constexpr char OPENGRAPH_DEF_MNG[] = "OpengraphDefMng";

// When a loading screen factory is set, SlotsFlow::depart() enables the new screen by this name
// and arrive() removes it by the same one. The screen that the factory makes must therefore carry
// it.
inline constexpr char LOADING_SCREEN[] = "LoadingScreen";
inline constexpr char LOGIN_SCREEN[] = "LoginScreen";
inline constexpr char SELECT_GAME_SCREEN[] = "SelectGameScreen";
inline constexpr char LOBBY_SCREEN[] = "LobbyScreen";
inline constexpr char COLLECT_BONUS_UI[] = "CollectBonusUi";
inline constexpr char HUD[] = "Hud";
inline constexpr char SLOT_MACHINE_SCREEN[] = "SlotMachineScreen";
// This value is also the beginning of "SlotMachineScreen" and "SlotMachineUi", so names must be
// compared whole, not by prefix. The same holds for "PopupShop" and "PopupDailyBonus" below.
inline constexpr char SLOT_MACHINE[] = "SlotMachine";
inline constexpr char SLOT_MACHINE_UI[] = "SlotMachineUi";

inline constexpr char SLOT_MINIGAME_NARRATIVE[] = "SlotMinigameNarrative";
inline constexpr char SLOT_MINIGAME_PARALLAX[] = "SlotMinigameParallax";
inline constexpr char SLOT_MINIGAME_WHACAMOLE[] = "SlotMinigameWhacamole";
inline constexpr char SLOT_MINIGAME_WHACAMOLE_STAGE[] = "SlotMinigameWhacamoleStage";
inline constexpr char SLOT_MINIGAME_WHACAMOLE_ITEM[] = "SlotMinigameWhacamoleItem";

inline constexpr char POPUP_CUSTOMIZER[] = "PopupCustomizer";
inline constexpr char POPUP_DAILY_BONUS[] = "PopupDailyBonus";
inline constexpr char POPUP_DAILY_BONUS_REMINDER[] = "PopupDailyBonusReminder";
inline constexpr char POPUP_DAILY_BONUS_SIMPLE[] = "PopupDailyBonusSimple";
inline constexpr char POPUP_HOT_JACKPOT[] = "PopupHotJackpot";
inline constexpr char POPUP_LEAGUE_UNLOCKED[] = "PopupLeagueUnlocked";
inline constexpr char POPUP_LEVEL_UP[] = "PopupLevelUp";
inline constexpr char POPUP_OUT_OF_SYNC[] = "PopupOutOfSync";
inline constexpr char POPUP_PREFERENCES[] = "PopupPreferences";
inline constexpr char POPUP_PROFILE[] = "PopupProfile";
inline constexpr char POPUP_PROFILE_TAB_STATS[] = "PopupProfileTabStats";
inline constexpr char POPUP_RATE_US[] = "PopupRateUs";
inline constexpr char POPUP_SCRATCHCARD[] = "PopupScratchcard";
inline constexpr char POPUP_SHOP[] = "PopupShop";
// These three follow the order of ShopTab's COINS, POWERUPS and SCRATCHCARDS, 0 to 2, but nothing
// here ties a name to its index.
inline constexpr char POPUP_SHOP_COINS[] = "PopupShopCoins";
inline constexpr char POPUP_SHOP_POWERUPS[] = "PopupShopPowerups";
inline constexpr char POPUP_SHOP_SCRATCHCARDS[] = "PopupShopScratchcards";
inline constexpr char POPUP_SOCIAL[] = "PopupSocial";

} // namespace vespry::SlotsComponentName
