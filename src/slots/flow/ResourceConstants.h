/*
 * Supplies the names from which FlowResources builds its lists of groups to load and unload, along
 * with names of fonts and pictures. All are compile-time char arrays, so one of them must become a
 * std::string before a suffix can be added.
 */
#pragma once

/// The game's resource groups (each is a folder of the assets), the suffixes that make a machine's groups from its
/// asset group, the font faces and a few shared pictures.
namespace vespry::ResourceConstants {

inline constexpr char GROUP_FONT[] = "fonts";
inline constexpr char GROUP_TEXTS[] = "texts";
inline constexpr char GROUP_POPUPS_TEMPORAL[] = "popups_temporal";
inline constexpr char GROUP_COMMON[] = "common";
inline constexpr char GROUP_SOUND[] = "sound";
inline constexpr char GROUP_USERDATA[] = "userdata";
inline constexpr char GROUP_SELECT_GAME[] = "select_game";
inline constexpr char GROUP_LOBBY[] = "lobby";
inline constexpr char GROUP_LOBBY_POPUPS[] = "lobby_popups";
inline constexpr char GROUP_LOBBY_LOADING[] = "lobby_loading";
inline constexpr char GROUP_LOBBY_LOADING_BETABLE[] = "lobby_loading_betable";
inline constexpr char GROUP_LOADING_ICONS[] = "loading_icons";
inline constexpr char GROUP_FRIENDSBAR[] = "friendsbar";
inline constexpr char GROUP_HUD[] = "hud";
inline constexpr char GROUP_POPUPS_PROMOTION[] = "popups_promotion";
inline constexpr char GROUP_COMMON_MACHINE[] = "common_machine";
// FlowResources::machine() lists this group whatever Config::USE_BETABLE says, whereas
// GROUP_LOBBY_LOADING_BETABLE joins the lobby's list only when that flag is set.
inline constexpr char GROUP_COMMON_MACHINE_BETABLE[] = "common_machine_betable";
inline constexpr char GROUP_BIG_WIN[] = "big_win";

// Each suffix brings its own underscore, so it is appended directly to a group name, without
// another separator.
inline constexpr char SUFFIX_BACKGROUND[] = "_background";
inline constexpr char SUFFIX_BUTTONS[] = "_buttons";
inline constexpr char SUFFIX_MINIGAME[] = "_minigame";
inline constexpr char SUFFIX_MUSIC[] = "_music";

// SlotsFlow::extendedInit() sets this face as the resource manager's default font.
inline constexpr char FONT_GROBOLD[] = "GROBOLD";
inline constexpr char FONT_GROBOLD_CLEAR[] = "GROBOLD Clear";
inline constexpr char FONT_GROBOLD_GRADIENT[] = "GROBOLD Gradient";
inline constexpr char FONT_HELVETICA[] = "Helvetica";

inline constexpr char IMAGE_ICON_COINS[] = "icon_coins";
inline constexpr char IMAGE_ICON_POWERUP[] = "icon_powerup";

} // namespace vespry::ResourceConstants
