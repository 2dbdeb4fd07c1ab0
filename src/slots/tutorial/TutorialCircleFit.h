#pragma once

#include "base/Geometry.h"

#include <limits>
#include <optional>
#include <vector>

namespace vespry {

class DisplayObject;
class Stage;

/// How big the tutorial's ring may be drawn round its target: as big as its art, unless the window's edge would cut it
/// or its stroke would lie over words, and then just small enough to clear them. Where a ring that small would cross
/// its target's own label, it widens into an oval round the label. The ring stays on its target's middle either way,
/// since a ring moved aside rings the neighbour.
class TutorialCircleFit {
public:
    /// Below this the ring would be a dot on its target rather than a ring round it.
    static constexpr double SMALLEST_SCALE = 0.35;
    /// An oval wider than this would no longer read as the ring.
    static constexpr double WIDEST_OVAL = 2.6;

    /// `ring` is the ring's square on the stage at its own size; `target` the target's rectangle, if it has one.
    TutorialCircleFit(const Rect& ring, std::optional<Rect> target);

    void keepWithin(const Rect& window);
    /// Looks at the words in sight on the stage: those of the open dialogs while one is open, those of the screen
    /// otherwise.
    void avoidWordsOn(const Stage& stage, bool dialogOpen);
    void avoid(const Rect& words);

    /// Across and down, as shares of the ring's own size.
    Point scale() const;

private:
    void collectWords(const DisplayObject& object, bool onDialog, bool dialogOpen);
    bool strokeCrosses(const Rect& words, Point scale) const;
    bool crossesAny(const std::vector<Rect>& words, Point scale) const;

    Rect mRing;
    std::optional<Rect> mTarget;
    /// How much bigger than its art the window lets the ring be, across and down.
    Point mRoom{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    std::vector<Rect> mWords;
    std::vector<Rect> mOwnWords;
};

} // namespace vespry
