#include "slots/tutorial/TutorialCircleFit.h"

#include "core/popup/CPopup.h"
#include "core/popup/ingame/CIngameNotification.h"
#include "engine/display/PictureWords.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "slots/controls/TutorialCircle.h"

#include <algorithm>

namespace vespry {

namespace {

/// Each try at a smaller or wider ring changes it by this share.
constexpr double STEP = 0.03;

} // namespace

TutorialCircleFit::TutorialCircleFit(const Rect& ring, std::optional<Rect> target) : mRing(ring), mTarget(target) {}

void TutorialCircleFit::keepWithin(const Rect& window) {
    const Point centre = mRing.center();
    mRoom.x = std::min(
        {mRoom.x, (centre.x - window.x) / (mRing.width / 2), (window.x + window.width - centre.x) / (mRing.width / 2)});
    mRoom.y = std::min({mRoom.y, (centre.y - window.y) / (mRing.height / 2),
                        (window.y + window.height - centre.y) / (mRing.height / 2)});
}

void TutorialCircleFit::avoid(const Rect& words) {
    if (words.empty())
        return;
    if (!mTarget || !mTarget->contains(words.center())) {
        mWords.push_back(words);
        return;
    }
    // Its target's own label is what the ring goes round, at any size that the target swells to about its middle.
    const Point centre = mRing.center();
    const auto swollen = [&](double share) {
        return Rect{centre.x + (words.x - centre.x) * share, centre.y + (words.y - centre.y) * share,
                    words.width * share, words.height * share};
    };
    mOwnWords.push_back(swollen(1 / TARGET_SWELL).united(swollen(TARGET_SWELL)));
}

void TutorialCircleFit::avoidWordsOn(const Stage& stage, bool dialogOpen) {
    collectWords(stage, false, dialogOpen);
}

void TutorialCircleFit::collectWords(const DisplayObject& object, bool onDialog, bool dialogOpen) {
    if (!object.visible() || object.alpha() <= 0)
        return;
    // A hint keeps clear of the ring by its own place.
    if (dynamic_cast<const CIngameNotification*>(&object) != nullptr)
        return;
    if (const auto* popup = dynamic_cast<const CPopup*>(&object)) {
        if (!popup->isOpen())
            return;
        onDialog = true;
    }
    if (const auto* pictures = dynamic_cast<const PictureWords*>(&object)) {
        if (const std::optional<Rect> words = pictures->wordsOnStage(); words && onDialog == dialogOpen)
            avoid(*words);
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        // A dialog dims the screen beneath it, whose words then are out of sight.
        if (!field->text().empty() && onDialog == dialogOpen)
            avoid(field->transformTo(nullptr).apply(field->textBounds()));
        return;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children())
            collectWords(*child, onDialog, dialogOpen);
    }
}

bool TutorialCircleFit::strokeCrosses(const Rect& words, Point scale) const {
    const Point centre = mRing.center();
    const Point size{mRing.width * scale.x, mRing.height * scale.y};
    const Rect drawn{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    // Most words lie wholly outside the ring's square, which is quicker to tell.
    return !drawn.intersection(words).empty() && TutorialCircle::strokeCrosses(drawn, words);
}

bool TutorialCircleFit::crossesAny(const std::vector<Rect>& words, Point scale) const {
    return std::ranges::any_of(words, [&](const Rect& each) { return strokeCrosses(each, scale); });
}

bool TutorialCircleFit::clearsAll(Point scale) const {
    return !crossesAny(mWords, scale) && !crossesAny(mOwnWords, scale);
}

std::optional<Point> TutorialCircleFit::roundOwnWords(double size) const {
    // The smallest that clears the label, so that it keeps as far as it can from the controls round its target: at
    // each height round, or wider, since the art is a ring and labels run across.
    std::optional<Point> smallest;
    const auto area = [](Point scale) { return scale.x * scale.y; };
    const double tallest = std::min(mRoom.y, LARGEST_SCALE);
    for (double height = size; height <= tallest; height += STEP) {
        const double widest = std::min(mRoom.x, WIDEST_OVAL * height);
        for (Point ring{height, height}; ring.x <= widest; ring.x += STEP) {
            if ((smallest && area(ring) >= area(*smallest)) || crossesAny(mWords, ring))
                break;
            if (!crossesAny(mOwnWords, ring)) {
                smallest = ring;
                break;
            }
        }
    }
    return smallest;
}

Point TutorialCircleFit::scale() const {
    // The window's edge is never let cut the ring. Other words make it smaller until it clears them; words too near
    // the target's middle for that are left to the smallest ring, which covers the least of them.
    double size = std::min({1.0, mRoom.x, mRoom.y});
    while (size > SMALLEST_SCALE && crossesAny(mWords, {size, size}))
        size -= STEP;
    size = std::min({mRoom.x, mRoom.y, std::max(size, SMALLEST_SCALE)});
    if (!crossesAny(mOwnWords, {size, size}))
        return {size, size};
    // Too small for its target's label: bigger and then wider, as far as the window and the other words let it.
    if (const std::optional<Point> round = roundOwnWords(size))
        return *round;
    // No ring goes round the label here, as at the foot of a button by the window's edge: the biggest that passes
    // inside it, round the target's middle, still shows what to press and leaves the label to be read.
    for (double inside = size - STEP; inside >= SMALLEST_SCALE; inside -= STEP) {
        if (clearsAll({inside, inside}))
            return {inside, inside};
    }
    return {size, size};
}

} // namespace vespry
