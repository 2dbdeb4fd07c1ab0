/*
 * Describes a bet by its coins per line and by its sku, whose wording alone tells which of the two
 * ladders it belongs to.
 */
#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// One step of the bet ladder.
class BetDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::BET_DEF_MNG;
    static constexpr char RULES_FILE[] = "betDefinitions";

    /// Coins per line.
    double getValue() const { return mQuantity; }

    // A sku such as "betable_5" counts, "bet_5" does not.
    bool isBetable() const { return getSku().find("betable") != std::string::npos; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    double mQuantity = 0;
};

} // namespace vespry
