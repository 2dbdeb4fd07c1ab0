/*
 * Walks the display tree from the stage down and reports what shows past the window's edges. One
 * `Walk` serves one call of `cut`: `visit` hands two things from parent to child, the clip that is
 * left and whether touches still get through. `check` compares a rectangle with the window and
 * adds a line to `found`, which `cut` returns. All rectangles are measured on the stage, so that
 * they can be intersected and compared directly.
 */
#include "support/WindowEdges.h"

#include "base/Strings.h"
#include "engine/display/ClippedSprite.h"
#include "engine/text/TextField.h"
#include "support/Driver.h"

#include <fmt/format.h>

#include <algorithm>

namespace vespry::WindowEdges {

namespace {

/// A fraction of a pixel at any size that the game is played at: rounding, not a cut.
constexpr double TOLERANCE = 0.25;

class Walk {
public:
    Walk(const Rect& window, std::initializer_list<std::string_view> pictures) : mWindow(window), mPictures(pictures) {}

    /// `clip` is the part of the stage that the clipped sprites above let show; `touchable` whether touches get here.
    void visit(const DisplayObject& object, const Rect& clip, bool touchable) {
        // Returning here skips the children as well, so nothing inside a hidden, fully transparent
        // or flattened object is reported.
        if (!object.visible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0)
            return;
        // One untouchable ancestor is enough to silence all the listeners below it.
        touchable = touchable && object.touchable();
        const Rect bounds = object.boundsIn(nullptr);
        // The stage listens to every touch, and is the window.
        const bool listens = touchable && object.touched.hasListeners() && object.parent();
        // The bounds are tested unclipped. In a window 1136 wide, a surface from -200 to 1500 is a
        // strip and is left out with its children; one from -200 to 1000 passes only the left edge
        // and is checked.
        if (listens && isStrip(bounds))
            return;
        if (listens || std::ranges::find(mPictures, object.name()) != mPictures.end())
            check(object, bounds.intersection(clip), "");
        // A text field that also listens to touches goes through both checks, so it can yield two
        // lines.
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && !trim(field->text()).empty())
            check(object, field->transformTo(nullptr).apply(field->textBounds()).intersection(clip), field->text());

        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        if (!sprite)
            return;
        // A clip inside another can only narrow it. The sprite's own bounds were checked above
        // against the outer clip.
        Rect inner = clip;
        if (const auto* clipped = dynamic_cast<const ClippedSprite*>(sprite); clipped && clipped->clipRect())
            inner = clip.intersection(clipped->transformTo(nullptr).apply(*clipped->clipRect()));
        for (const DisplayObjectPtr& child : sprite->children())
            visit(*child, inner, touchable);
    }

    std::vector<std::string> found;

private:
    bool isStrip(const Rect& bounds) const {
        const bool pastLeft = bounds.x < mWindow.x - TOLERANCE;
        const bool pastRight = bounds.right() > mWindow.right() + TOLERANCE;
        const bool pastTop = bounds.y < mWindow.y - TOLERANCE;
        const bool pastBottom = bounds.bottom() > mWindow.bottom() + TOLERANCE;
        return (pastLeft && pastRight) || (pastTop && pastBottom);
    }

    void check(const DisplayObject& object, const Rect& shown, const std::string& text) {
        if (shown.x >= mWindow.x - TOLERANCE && shown.y >= mWindow.y - TOLERANCE &&
            shown.right() <= mWindow.right() + TOLERANCE && shown.bottom() <= mWindow.bottom() + TOLERANCE)
            return;
        std::vector<std::string> names;
        // Goes from the object up to the root and inserts at the front, so the path reads from the
        // outside in. Objects without a name leave no gap in it.
        for (const DisplayObject* step = &object; step; step = step->parent()) {
            if (!step->name().empty())
                names.insert(names.begin(), step->name());
        }
        found.push_back(fmt::format("{} \"{}\" at {:.1f} {:.1f}, {:.1f} x {:.1f}", fmt::join(names, "/"), text, shown.x,
                                    shown.y, shown.width, shown.height));
    }

    const Rect mWindow;
    // Views of the caller's strings, which need to live only until `cut` returns.
    const std::vector<std::string_view> mPictures;
};

} // namespace

std::vector<std::string> cut(const Driver& driver, std::initializer_list<std::string_view> pictures) {
    const Stage& stage = driver.stage();
    const Rect window{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
    // For 1136 x 640 this spans -1136 to 2272 across and -640 to 1280 down. Reported bounds end
    // there too, however far an element reaches.
    Walk walk(window, pictures);
    // Far past the window, so that only clipped sprites narrow what shows.
    const Rect everywhere{-window.width, -window.height, 3 * window.width, 3 * window.height};
    walk.visit(stage, everywhere, true);
    return walk.found;
}

} // namespace vespry::WindowEdges
