/*
 * Holds the symbol numbers and the lists of reels, prizes and lines that describe a way of
 * playing. doFromXml fills them and the getters hand out the lists by reference, so they are valid
 * only as long as the definition lives.
 */
#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>
#include <vector>

namespace vespry {

/// How a family of machines plays: its special symbols, its reels and its pay lines.
class MechanicDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::MECHANIC_DEF_MNG;
    static constexpr char RULES_FILE[] = "mechanicDefinitions";

    int getWildSymbol() const { return mWildSymbol; }
    int getScatterSymbol() const { return mScatterSymbol; }
    int getBonusSymbol() const { return mBonusSymbol; }
    int getSkullSymbol() const { return mSkullSymbol; }
    int getNumSymbols() const { return mNumSymbols; }
    /// Skus, left to right.
    const std::vector<std::string>& getReels() const { return mReels; }
    const std::vector<std::string>& getPrizes() const { return mPrizes; }
    const std::vector<std::string>& getLines() const { return mLines; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    int mBlankSpins = 0;
    int mWildSymbol = 10;
    int mScatterSymbol = 9;
    // ReelDefinition removes the same number, 11, from its betable strip through a constant of its
    // own, so a change here does not reach it.
    int mBonusSymbol = 11;
    int mSkullSymbol = 12;
    // Matches the highest of the default special symbols, the skull's 12.
    int mNumSymbols = 12;
    std::vector<std::string> mReels;
    std::vector<std::string> mPrizes;
    std::vector<std::string> mLines;
};

using MechanicDefinitionMng = DefinitionMng<MechanicDefinition>;

} // namespace vespry
