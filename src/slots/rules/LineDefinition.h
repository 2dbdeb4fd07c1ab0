#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vespry {

/// One pay line: the rows it crosses, its colour, and its place on the reels, which comes from the layout named
/// after its sku. A line without a layout has no extent.
class LineDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::LINE_DEF_MNG;
    static constexpr char RULES_FILE[] = "lineDefinitions";

    static constexpr int NUM_POINTS = 7;

    /// The row on each reel, left to right.
    const std::vector<int>& getSequence() const { return mPositions; }
    std::uint32_t getColor() const { return mColor; }
    std::uint32_t getDropColor() const { return mDropColor; }
    int getUnlockOrder() const { return mUnlockOrder; }
    int getPositionXInCanvas() const { return mPositionX; }
    int getPositionYInCanvas() const { return mPositionY; }

    int getWidthInCanvas() const { return mPositionXMax - mPositionX; }
    int getHeightInCanvas() const { return mPositionYMax - mPositionY; }
    /// Points along the line, numbered from 0 at its left end.
    int getPointAtXByNumPoint(int point) const { return mPointXs.at(point); }
    int getPointAtYByNumPoint(int point) const { return mPointYs.at(point); }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    void readGeometry();

    std::array<int, NUM_POINTS> mPointXs{};
    std::array<int, NUM_POINTS> mPointYs{};

    std::vector<int> mPositions;
    std::uint32_t mColor = 0;
    std::uint32_t mDropColor = 0;
    int mUnlockOrder = 0;
    int mPositionX = 0;
    int mPositionY = 0;
    int mPositionXMax = 0;
    int mPositionYMax = 0;
};

using LineDefinitionMng = DefinitionMng<LineDefinition>;

} // namespace vespry
