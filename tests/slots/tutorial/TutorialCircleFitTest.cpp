#include "slots/tutorial/TutorialCircleFit.h"

#include "slots/controls/TutorialCircle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vespry {
namespace {

/// A window of the smallest stage, 480 by 320 points, and the ring's art, 80 points across.
const Rect WINDOW{0, 0, 480, 320};
constexpr double ART = 80;
constexpr double ROUNDING = 1e-9;

Rect ringAt(Point centre) {
    return {centre.x - ART / 2, centre.y - ART / 2, ART, ART};
}

Rect drawn(Point centre, Point scale) {
    return {centre.x - ART * scale.x / 2, centre.y - ART * scale.y / 2, ART * scale.x, ART * scale.y};
}

struct Case {
    std::string name;
    Point centre;
    std::optional<Rect> target;
    std::vector<Rect> words;
    /// Into an oval, round its target's label.
    bool widens = false;
};

class CircleFit : public testing::TestWithParam<Case> {
protected:
    Point fitted() const {
        TutorialCircleFit fit(ringAt(GetParam().centre), GetParam().target);
        fit.keepWithin(WINDOW);
        for (const Rect& words : GetParam().words)
            fit.avoid(words);
        return fit.scale();
    }
};

// Whatever lies round it, the ring is drawn whole inside the window and its stroke lies on no words.
TEST_P(CircleFit, IsDrawnWholeAndOverNoWords) {
    const Point scale = fitted();
    const Rect ring = drawn(GetParam().centre, scale);
    EXPECT_TRUE(ring.x >= -ROUNDING && ring.y >= -ROUNDING && ring.x + ring.width <= WINDOW.width + ROUNDING &&
                ring.y + ring.height <= WINDOW.height + ROUNDING);
    for (const Rect& words : GetParam().words)
        EXPECT_FALSE(TutorialCircle::strokeCrosses(ring, words)) << words.x << "," << words.y;
    EXPECT_GE(scale.y, TutorialCircleFit::SMALLEST_SCALE);
    EXPECT_LE(scale.x, TutorialCircleFit::WIDEST_OVAL * scale.y);
    EXPECT_EQ(scale.x > scale.y, GetParam().widens);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CircleFit,
    testing::Values(Case{"InTheOpen", {240, 160}, std::nullopt, {}},
                    Case{"AtTheRightEdge", {465, 160}, std::nullopt, {}},
                    Case{"InTheTopLeftCorner", {30, 20}, std::nullopt, {}},
                    Case{"BesideWords", {240, 160}, std::nullopt, {{270, 150, 60, 20}, {150, 120, 60, 14}}},
                    // A wide button's label at the bottom edge: the ring widens round it.
                    Case{"RoundAWideLabelAtTheEdge", {240, 300}, Rect{190, 285, 100, 30}, {{215, 293, 50, 14}}, true}),
    [](const auto& info) { return info.param.name; });

TEST(CircleFitSize, StaysItsOwnInTheOpenAndShrinksOnlyAsFarAsTheEdgeMakesIt) {
    TutorialCircleFit open(ringAt({240, 160}), std::nullopt);
    open.keepWithin(WINDOW);
    EXPECT_EQ(open.scale().x, 1);
    EXPECT_EQ(open.scale().y, 1);

    TutorialCircleFit edge(ringAt({460, 160}), std::nullopt);
    edge.keepWithin(WINDOW);
    EXPECT_DOUBLE_EQ(edge.scale().x, 0.5) << "its right side on the edge";
    EXPECT_DOUBLE_EQ(edge.scale().y, 0.5) << "a ring, not an oval";
}

TEST(CircleFitSize, GoesRoundWordsInsideItAndLeavesWordsAcrossItsMiddleToTheSmallestRing) {
    TutorialCircleFit inside(ringAt({240, 160}), std::nullopt);
    inside.keepWithin(WINDOW);
    inside.avoid({230, 150, 20, 20});
    EXPECT_EQ(inside.scale().y, 1);

    TutorialCircleFit across(ringAt({240, 160}), std::nullopt);
    across.keepWithin(WINDOW);
    across.avoid({140, 155, 200, 10});
    EXPECT_DOUBLE_EQ(across.scale().y, TutorialCircleFit::SMALLEST_SCALE);
}

} // namespace
} // namespace vespry
