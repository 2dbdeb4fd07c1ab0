#pragma once

#include "engine/display/Sprite.h"
#include "slots/rules/LineDefinition.h"

#include <memory>
#include <vector>

namespace vespry {

class MechanicDefinition;
class PayTableCard;

/// The pay table's page of pay lines, each as a small grid, under three examples of what pays and what does not.
class PayTableLinesPage final : public Sprite {
public:
    /// Shows the first `count` lines of the mechanic.
    void build(const MechanicDefinition& mechanic, int count, const LineDefinitionMng& lines);
    /// Null where there is none.
    std::shared_ptr<Sprite> element(int index) const;

private:
    void addInstructions(const Rect& grid, double y);
    void placeLines(const Rect& grid);

    std::vector<std::shared_ptr<PayTableCard>> mElements;
};

} // namespace vespry
