/*
 * Fills the rules of a machine family from one element: symbol numbers as integers, and reels,
 * prizes and lines as lists of strings.
 */
#include "slots/rules/MechanicDefinition.h"

namespace vespry {

void MechanicDefinition::doFromXml(const DefinitionElement& element) {
    element.read("blankSpins", mBlankSpins);
    element.read("wildSymbol", mWildSymbol);
    element.read("scatterSymbol", mScatterSymbol);
    element.read("bonusSymbol", mBonusSymbol);
    element.read("skullSymbol", mSkullSymbol);
    element.read("numSymbols", mNumSymbols);
    element.read("reels", mReels);
    element.read("prizes", mPrizes);
    element.read("lines", mLines);
}

} // namespace vespry
