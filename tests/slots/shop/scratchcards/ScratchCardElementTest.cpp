/*
 * Checks one scratch-card cell on its own, with bare textures for the brush and the cover.
 * Brushing a point raises a counter in the sector under it and in the neighbouring sectors, and
 * the cell is cleared once an inner window of sectors has been rubbed. The tests feed points
 * through brush() and read the result from sectors(), isCleared() and particles(). Order matters,
 * because each point is joined to the one before it by a stroke, and grains need a stroke already
 * behind them. Time passes only where a test calls the driver or update().
 */
#include "slots/shop/scratchcards/ScratchCardElement.h"
#include "engine/texture/RenderTexture.h"
#include "slots/shop/scratchcards/ScratchCardParticle.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vespry {
namespace {

/// The shipped brush is 18 points wide, so a sector is 4.5 points.
constexpr double BRUSH = 18;
constexpr double SECTOR = BRUSH / ScratchCardElement::SECTOR_SAMPLES_DIVISOR;

class ScratchCardElementTest : public testing::Test {
protected:
    // A cover of 56 points gives 56 / 4.5 = 12.4, so 12 whole sectors a side; the tests that name
    // rows and columns up to 11 rely on this default.
    std::shared_ptr<ScratchCardElement> makeCell(double cover = 56) {
        return create<ScratchCardElement>(std::make_shared<RenderTexture>(BRUSH, BRUSH),
                                          std::make_shared<RenderTexture>(cover, cover));
    }
    // Takes the row first but returns x first: row 5, column 0 is the point {2.25, 24.75}.
    static Point sectorMiddle(int row, int column) { return {(column + 0.5) * SECTOR, (row + 0.5) * SECTOR}; }
    // Counts by state and not by the length of the list, so a grain that has died but is still
    // listed does not count.
    static int flying(const ScratchCardElement& cell) {
        return static_cast<int>(
            std::ranges::count_if(cell.particles(), [](const auto& grain) { return !grain->isDead(); }));
    }

    Driver driver;
};

// One cover size with the sectors that decide whether it is cleared. The bounds are inclusive and
// the window is narrower than it is high: for 12 sectors, rows 3 to 8 but columns 4 to 7.
struct Window {
    double cover;
    int size;
    int firstRow, lastRow, firstColumn, lastColumn;
};

class ClearedWindow : public ScratchCardElementTest, public testing::WithParamInterface<Window> {};

TEST_P(ClearedWindow, OnlyTheInnerSectorsCountAndTheirMarginsAreTheOddOnesOfTheRules) {
    const Window window = GetParam();
    const auto cell = makeCell(window.cover);
    ASSERT_EQ(cell->sectors().size(), static_cast<std::size_t>(window.size));
    // Brushing a sector raises its neighbours too, so a pass that stops two columns short leaves the last one bare.
    for (int row = window.firstRow; row <= window.lastRow; ++row) {
        // For the 56-point cover this brushes columns 4 and 5, which also raises 6 and leaves 7 at
        // zero. For the 36-point one, with columns 3 to 4, it brushes nothing at all.
        for (int column = window.firstColumn; column < window.lastColumn - 1; ++column)
            cell->brush(sectorMiddle(row, column));
    }
    EXPECT_FALSE(cell->isCleared());
    for (int row = window.firstRow; row <= window.lastRow; ++row) {
        cell->brush(sectorMiddle(row, window.lastColumn - 1));
        cell->brush(sectorMiddle(row, window.lastColumn));
    }
    EXPECT_TRUE(cell->isCleared());
    // The corners lie outside the window and stay untouched, so a cleared cell need not have every
    // sector rubbed.
    EXPECT_EQ(cell->sectors()[0][0], 0);
    EXPECT_EQ(cell->sectors()[window.size - 1][window.size - 1], 0);
}

INSTANTIATE_TEST_SUITE_P(, ClearedWindow,
                         testing::Values(Window{56, 12, 3, 8, 4, 7}, Window{36, 8, 2, 5, 3, 4},
                                         Window{72, 16, 4, 11, 5, 10}));

TEST_F(ScratchCardElementTest, DustFliesOffFreshCoverLessOffRubbedCoverAndNoneOffClearedCover) {
    const auto cell = makeCell();
    cell->brush({10, 20});
    cell->brush({20, 20});
    EXPECT_EQ(flying(*cell), 0) << "the first movement has no stroke behind it";
    cell->brush({30, 20});
    EXPECT_GE(flying(*cell), 6);
    EXPECT_LE(flying(*cell), 14);

    // The point held as the last one erases and counts again, but throws nothing.
    const int before = flying(*cell);
    // The point {20, 20} falls in this sector, as 20 / 4.5 = 4.4 both ways. Its counter stops at
    // the cleared value, hence the minimum below.
    const int count = cell->sectors()[4][4];
    cell->brush({20, 20});
    EXPECT_EQ(flying(*cell), before);
    EXPECT_EQ(cell->sectors()[4][4], std::min(count + 1, ScratchCardElement::SECTOR_CLEARED_VALUE));

    cell->clear();
    EXPECT_TRUE(cell->isCleared());
    cell->brush({30, 30});
    cell->brush({34, 30});
    // No time has passed since the count was taken, so an equal number means that clear() kept the
    // grains in flight and the two strokes added none.
    EXPECT_EQ(flying(*cell), before);

    cell->resetCanvas();
    EXPECT_EQ(flying(*cell), 0);
    EXPECT_FALSE(cell->isCleared());
    for (const auto& row : cell->sectors())
        EXPECT_TRUE(std::ranges::all_of(row, [](int sector) { return sector == 0; }));
}

TEST_F(ScratchCardElementTest, GrainsFlyHoldAndFadeOnlyAsTheCellIsUpdated) {
    const auto cell = makeCell();
    // Three points are needed: the second makes the first movement, which throws nothing, and the
    // third raises the grains.
    for (const double x : {10.0, 14.0, 18.0})
        cell->brush({x, 20});
    const auto grain = *std::ranges::find_if(cell->particles(), [](const auto& one) { return !one->isDead(); });
    EXPECT_EQ(grain->state(), ScratchCardParticle::STATE_RAISING);
    driver.wait(ScratchCardParticle::FLIGHT_SECONDS + 0.1);
    EXPECT_EQ(grain->state(), ScratchCardParticle::STATE_ALIVE);
    cell->update(ScratchCardParticle::HOLD_MS);
    EXPECT_EQ(grain->state(), ScratchCardParticle::STATE_DYING);
    // The fade lasts longer than half a second and is over after a full one; a dead grain has also
    // left its parent.
    cell->update(500);
    EXPECT_FALSE(grain->isDead());
    cell->update(500);
    EXPECT_TRUE(grain->isDead());
    EXPECT_EQ(grain->parent(), nullptr);
}

TEST_F(ScratchCardElementTest, AQuickStrokeRubsAndCountsTheWholeWayBetweenItsPoints) {
    // One place a frame: a stroke across the cell may come as its two ends only.
    const auto cell = makeCell();
    cell->brush(sectorMiddle(5, 0));
    cell->brush(sectorMiddle(5, 11));
    for (int row = 4; row <= 6; ++row) {
        for (int column = 0; column < 12; ++column)
            EXPECT_GT(cell->sectors()[row][column], 0) << "row " << row << ", column " << column;
    }
    // A stroke along row 5 reaches one row to either side, so rows 3 and 7 mark its limit.
    EXPECT_EQ(cell->sectors()[3][5], 0);
    EXPECT_EQ(cell->sectors()[7][5], 0);
}

struct Edge {
    double x;
    /// The columns of row 5 that the point raises.
    std::vector<int> columns;
};

class CellEdge : public ScratchCardElementTest, public testing::WithParamInterface<Edge> {};

TEST_P(CellEdge, PointsJustOutsideCountForTheEdgeSectors) {
    const auto cell = makeCell();
    cell->brush({GetParam().x, sectorMiddle(5, 0).y});
    std::vector<int> raised;
    for (int column = 0; column < static_cast<int>(cell->sectors()[5].size()); ++column) {
        if (cell->sectors()[5][column] > 0)
            raised.push_back(column);
    }
    EXPECT_EQ(raised, GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(, CellEdge,
                         testing::Values(Edge{-0.5 * SECTOR, {0, 1}}, Edge{-1.5 * SECTOR, {0}}, Edge{-2.5 * SECTOR, {}},
                                         Edge{12.5 * SECTOR, {11}}, Edge{13.5 * SECTOR, {}}));

} // namespace
} // namespace vespry
