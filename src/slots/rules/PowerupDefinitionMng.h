/*
 * Names the effects and lists the power-ups in the numeric order of their skus.
 */
#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/PowerupDefinition.h"

namespace vespry {

/// The kinds of power-up, and the effects that the client acts on.
class PowerupDefinitionMng : public DefinitionMng<PowerupDefinition> {
public:
    // These are compared as text with a definition's effect, so their spelling has to agree with
    // the rules data.
    static constexpr char POWERUP_EFFECT_MULTIPLIER[] = "multiply";
    static constexpr char POWERUP_EFFECT_REFUND[] = "refund";
    static constexpr char POWERUP_EFFECT_INCREMENTAL_MULTIPLIER[] = "incremult";
    static constexpr char POWERUP_EFFECT_SLOW[] = "slow";
    static constexpr char POWERUP_EFFECT_TURBO[] = "turbo";
    static constexpr char POWERUP_EFFECT_SKULL[] = "skull";
    static constexpr char POWERUP_EFFECT_FREEZE[] = "freeze";

    List getDefsSortBySKU(const Groups& groups = getDefaultGroups()) const {
        // Numeric order puts sku 9 before 10, where text order would put 10 first.
        return sortedByNumericSku(getDefs(groups));
    }
};

} // namespace vespry
