#pragma once

#include <string_view>

/// The kinds of visual effect: the `type` of an `EffectNotificationData`. A particle kind is also the id of its
/// configuration file.
namespace vespry::SlotsEffectsList {

// For EFFECT_PARTICLE_SYSTEM
inline constexpr char PS_HOT_MACHINE[] = "ps_hot_machine";
inline constexpr char PS_TRAIL[] = "ps_trail";
inline constexpr char PS_EXPLOSION[] = "ps_explosion";
inline constexpr char PS_STOPPER[] = "ps_stopper";
inline constexpr char PS_WINNER[] = "ps_winner";
inline constexpr char PS_COINS[] = "ps_coins";
inline constexpr char PS_DUST[] = "ps_dust";
inline constexpr char PS_QUAKE[] = "ps_quake";
inline constexpr char PS_COINS_RAIN[] = "ps_coins_rain";
inline constexpr char PS_COINS_VS_CINEMATIC[] = "ps_coins_vs_cinematic";
inline constexpr char PS_COINS_VS_CINEMATIC_OPPONENT[] = "ps_coins_vs_cinematic_opponent";
inline constexpr char PS_FIREWORK[] = "ps_firework";
inline constexpr char PS_TWISTER[] = "ps_twister";
inline constexpr char PS_FIRE[] = "ps_fire";

// Particle configurations that are used directly
inline constexpr char PS_GLOW[] = "ps_glow";
inline constexpr char PS_SHINE_WIN[] = "ps_shine_win";
inline constexpr char PS_COINS_EXPLOSION[] = "ps_coins_explosion";
inline constexpr char PS_SMOKE[] = "ps_smoke";
inline constexpr char PS_COINS_FOUNTAIN[] = "ps_coins_fountain";
/// These two are in a machine's own group.
inline constexpr char PS_BACKGROUND[] = "ps_background";
inline constexpr char PS_FOREGROUND[] = "ps_foreground";

// For EFFECT_TEXTURE
/// Also the id of the picture.
inline constexpr char GOD_RAYS[] = "god_rays";
inline constexpr char WIN_BIG[] = "win_big";
inline constexpr char WIN_JACKPOT[] = "win_jackpot";
inline constexpr char REFUND[] = "refund";
inline constexpr char WIN_SMALL[] = "win_small";
inline constexpr char EASTER_EGG[] = "easter_egg";
inline constexpr char WIN_FREE_END[] = "win_free_end";
inline constexpr char WIN_FREE[] = "win_free";
inline constexpr char WIN_MULTIPLIED[] = "win_multiplied";
inline constexpr char SIMPLE_TEXT[] = "simple_text";
inline constexpr char GLOW[] = "glow";
inline constexpr char ANCHOR[] = "anchor";
inline constexpr char BOUNCE[] = "bounce";

// For EFFECT_FULL_SCREEN
inline constexpr char HOT_MODE_ENABLE[] = "hot_mode_enable";
inline constexpr char HOT_MODE_DISABLE[] = "hot_mode_disable";
inline constexpr char FIREWORKS[] = "fireworks";

/// Whether the kind is dropped while the player's high-quality flag is off.
bool skipInLow(std::string_view kind);
/// The id of a particle kind's default texture, in the common group.
const char* getParticleTexture(std::string_view kind);

} // namespace vespry::SlotsEffectsList
