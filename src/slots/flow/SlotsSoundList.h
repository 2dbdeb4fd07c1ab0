/*
 * String constants to pass as the sound name of a request. Each serves both as the id in the
 * resource lookup and as the second half of the registry name in SlotsSoundBox, so a changed value
 * must match the resource.
 */
#pragma once

/// The names of the game's effects and tracks. A sound asked for without a group is taken from DEFAULT_GROUP.
namespace vespry::SlotsSoundList {

inline constexpr char DEFAULT_GROUP[] = "sound";

inline constexpr char FX_CLICK[] = "fx_click";
inline constexpr char FX_CLICK_MACHINE[] = "fx_click_machine";
inline constexpr char FX_REEL_STOP[] = "fx_reel_stop";
inline constexpr char FX_PRIZE_SMALL[] = "fx_prize_small";
inline constexpr char FX_PRIZE_BIG[] = "fx_prize_big";
inline constexpr char FX_SECRET[] = "fx_secret";
inline constexpr char FX_POWERUP_ANCHOR[] = "fx_powerup_anchor";
inline constexpr char FX_POWERUP_QUAKE[] = "fx_powerup_quake";
inline constexpr char FX_POWERUP_RANDOM[] = "fx_powerup_random";
inline constexpr char FX_POWERUP_TWIST[] = "fx_powerup_twist";
inline constexpr char FX_MINIGAME_START[] = "fx_minigame_start";
inline constexpr char FX_MINIGAME_GOOD[] = "fx_minigame_good";
inline constexpr char FX_MINIGAME_WRONG[] = "fx_minigame_wrong";
inline constexpr char FX_MINIGAME_SUCCESS[] = "fx_minigame_success";
inline constexpr char FX_MINIGAME_END[] = "fx_minigame_end";

// The prefix has no effect on playback. A sound loops and replaces other tracks because it is
// asked for with PLAY_MUSIC, not because of its name.
inline constexpr char MUSIC_AMBIENT[] = "music_ambient";
inline constexpr char MUSIC_SPIN[] = "music_spin";
inline constexpr char MUSIC_SPIN_FAST[] = "music_spin_fast";
inline constexpr char MUSIC_POWERUP_ACTIVE[] = "music_powerup_active";
inline constexpr char MUSIC_MINGAME[] = "music_minigame";

} // namespace vespry::SlotsSoundList
