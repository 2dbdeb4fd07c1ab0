/*
 * Answers two questions about an effect from its kind alone: whether low quality drops it, and
 * which texture its particles use by default.
 */
#include "slots/notification/SlotsEffectsList.h"

namespace vespry::SlotsEffectsList {

bool skipInLow(std::string_view kind) {
    // GLOW is the texture effect "glow"; the particle kind "ps_glow" is another text and is not
    // skipped.
    return kind == PS_HOT_MACHINE || kind == PS_TRAIL || kind == PS_EXPLOSION || kind == PS_FIRE || kind == GLOW;
}

const char* getParticleTexture(std::string_view kind) {
    // The prefix test also takes in longer kinds such as "ps_coins_rain" and "ps_coins_fountain",
    // so a new kind that begins with "ps_coins" gets the coin without a change here.
    if (kind.starts_with(PS_COINS) || kind == PS_WINNER)
        return "particle_coin";
    if (kind == PS_DUST || kind == PS_STOPPER || kind == PS_TWISTER || kind == PS_SMOKE)
        return "particle_dust";
    if (kind == PS_FIRE || kind == PS_HOT_MACHINE || kind == PS_GLOW)
        return "particle_flame";
    // A kind that no test above names falls back to the star, so the result is never null.
    return kind == PS_QUAKE ? "particle_rock" : "particle_star";
}

} // namespace vespry::SlotsEffectsList
