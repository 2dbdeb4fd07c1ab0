#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <vector>

namespace vespry {

/// One reel's strips of symbol numbers.
class ReelDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::REEL_DEF_MNG;
    static constexpr char RULES_FILE[] = "reelDefinitions";

    /// The strip against which outcomes are placed.
    const std::vector<int>& getSequence() const { return mSequence; }
    /// The strip that is drawn until the outcome is known.
    const std::vector<int>& getDrawSequence() const { return mDrawSequence; }
    /// The same without the bonus symbol, for real-money machines.
    const std::vector<int>& getDrawSequenceBetable() const { return mDrawSequenceBetable; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    static constexpr int BONUS_SYMBOL = 11;

    std::vector<int> mSequence;
    std::vector<int> mDrawSequence;
    std::vector<int> mDrawSequenceBetable;
};

using ReelDefinitionMng = DefinitionMng<ReelDefinition>;

} // namespace vespry
