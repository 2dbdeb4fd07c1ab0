/*
 * Reads a reel's strips and derives the betable one from the draw strip.
 */
#include "slots/rules/ReelDefinition.h"

namespace vespry {

void ReelDefinition::doFromXml(const DefinitionElement& element) {
    element.read("sequence", mSequence);
    element.read("drawSequence", mDrawSequence);
    // Copied anew on each read, after the draw strip is final, so both strips stay in step.
    mDrawSequenceBetable = mDrawSequence;
    std::erase(mDrawSequenceBetable, BONUS_SYMBOL);
}

} // namespace vespry
