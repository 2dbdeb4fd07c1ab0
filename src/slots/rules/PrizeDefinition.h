#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <optional>
#include <string>

namespace vespry {

/// One row of the pay table: what so many of one symbol pay.
class PrizeDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::PRIZE_DEF_MNG;
    static constexpr char RULES_FILE[] = "prizeDefinitions";

    int getSymbol() const { return mSymbol; }
    int getOcurrences() const { return mOcurrences; }
    double getPrize() const { return mPrize; }
    /// "line", "wild", "scatter" or "bonus".
    const std::string& getType() const { return mType; }
    /// None for the game's own pay table.
    const std::optional<std::string>& getService() const { return mService; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    int mSymbol = 0;
    int mOcurrences = 0;
    double mPrize = 0;
    std::string mType;
    std::optional<std::string> mService;
};

} // namespace vespry
