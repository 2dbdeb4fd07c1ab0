#pragma once

#include "base/Geometry.h"

#include <limits>
#include <optional>
#include <vector>

namespace vespry {

class DisplayObject;
class Stage;

/// How big the tutorial's ring may be drawn round its target: as big as its art, unless the window's edge would cut it
/// or its stroke would lie over words, and then just small enough to clear them. Where a ring that size would cross
/// its target's own label, it grows round the label, or widens into an oval round it; where the window leaves no room
/// for either, it passes inside the label. The ring stays on its target's middle either way, since a ring moved aside
/// rings the neighbour. Words are those of text fields and those drawn into pictures (`PictureWords`).
class TutorialCircleFit {
public:
    /// Below this the ring would be a dot on its target rather than a ring round it.
    static constexpr double SMALLEST_SCALE = 0.35;
    /// An oval wider than this would no longer read as the ring.
    static constexpr double WIDEST_OVAL = 2.6;
    /// A ring grown past this round its target's label would ring the target's neighbours as well.
    static constexpr double LARGEST_SCALE = 2;
    /// A control swells about its middle by up to this share while it calls for a press or the pointer is over it; the
    /// ring, fitted once, keeps clear of its label at either size.
    static constexpr double TARGET_SWELL = 1.05;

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
    bool clearsAll(Point scale) const;
    /// The smallest ring, round or wider, that goes round its target's label, if the room lets one.
    std::optional<Point> roundOwnWords(double size) const;

    Rect mRing;
    std::optional<Rect> mTarget;
    /// How much bigger than its art the window lets the ring be, across and down.
    Point mRoom{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    std::vector<Rect> mWords;
    std::vector<Rect> mOwnWords;
};

} // namespace vespry
