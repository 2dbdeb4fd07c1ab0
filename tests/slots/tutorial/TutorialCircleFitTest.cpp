#include "slots/tutorial/TutorialCircleFit.h"

#include "base/Object.h"
#include "engine/display/PictureWords.h"
#include "engine/display/Stage.h"
#include "slots/controls/TutorialCircle.h"

#include <gtest/gtest.h>

#include <array>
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
                    Case{"RoundAWideLabelAtTheEdge", {240, 300}, Rect{190, 285, 100, 30}, {{215, 293, 50, 14}}, true},
                    // A label below its button's middle, reaching past the ring's art: the ring grows round it.
                    Case{"RoundALabelBelowItsMiddle", {240, 160}, Rect{200, 120, 80, 80}, {{225, 180, 30, 10}}},
                    // A label at the foot of a round button near the bottom edge, where no ring goes round it.
                    Case{"InsideALabelAtItsFootByTheEdge", {240, 287}, Rect{198, 245, 84, 84}, {{221, 303, 38, 9}}}),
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

TEST(CircleFitSize, GrowsRoundItsLabelWhereTheRoomLetsItAndPassesInsideItWhereNot) {
    const Rect label{225, 180, 30, 10};
    TutorialCircleFit open(ringAt({240, 160}), Rect{200, 120, 80, 80});
    open.keepWithin(WINDOW);
    open.avoid(label);
    EXPECT_GT(open.scale().x, 1) << "grown across";
    EXPECT_GT(open.scale().y, 1) << "and down";

    // Lower, the window's bottom edge leaves too little room below the label.
    const Point low{240, 320 - (label.bottom() - 160)};
    const Rect lowLabel{label.x, label.y + low.y - 160, label.width, label.height};
    TutorialCircleFit edge(ringAt(low), Rect{200, low.y - 40, 80, 80});
    edge.keepWithin(WINDOW);
    edge.avoid(lowLabel);
    const Point inside = edge.scale();
    EXPECT_EQ(inside.x, inside.y) << "round";
    EXPECT_LT(low.y + ART * inside.y * TutorialCircle::STROKE_OUTER, lowLabel.y) << "above the label";
    EXPECT_GT(inside.y, TutorialCircleFit::SMALLEST_SCALE) << "no smaller than that asks";
}

/// A round button whose picture has its words drawn in at its foot, and which swells about its middle.
class Badge final : public Sprite, public PictureWords {
public:
    static constexpr double SIDE = 56;
    /// A line 9 high from 16 points below its middle, 38 wide.
    static constexpr Rect WORDS{9, 44, 38, 9};

    explicit Badge(Point centre) {
        setPivot(SIDE / 2, SIDE / 2);
        setPosition(centre);
    }
    std::optional<Rect> wordsOnStage() const override { return transformTo(nullptr).apply(WORDS); }
    Rect disc() const { return transformTo(nullptr).apply(Rect{0, 0, SIDE, SIDE}); }
};

// The words drawn into a picture count as its control's label, in the open and near the window's edge, whatever size
// the control has swollen to when the ring is fitted and when it is seen.
TEST(CircleFitOverPictures, KeepsItsStrokeOffTheWordsOfItsControlsPictureAtEitherSizeOfItsSwell) {
    const std::array places{Point{240, 160}, Point{240, 287}};
    const std::array swells{1.0, TutorialCircleFit::TARGET_SWELL};
    for (const Point centre : places) {
        for (const double fittedAt : swells) {
            const auto stage = create<Stage>(static_cast<int>(WINDOW.width), static_cast<int>(WINDOW.height));
            const auto badge = stage->addChild(create<Badge>(centre));
            badge->setScale(fittedAt);
            TutorialCircleFit fit(ringAt(centre), badge->disc());
            fit.keepWithin(WINDOW);
            fit.avoidWordsOn(*stage, false);
            const Rect ring = drawn(centre, fit.scale());
            for (const double seenAt : swells) {
                badge->setScale(seenAt);
                EXPECT_FALSE(TutorialCircle::strokeCrosses(ring, *badge->wordsOnStage()))
                    << "at " << centre.y << ", fitted at " << fittedAt << ", seen at " << seenAt;
            }
        }
    }
}

} // namespace
} // namespace vespry
