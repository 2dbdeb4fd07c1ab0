/*
 * Turns an effect number into start values for the popup and goals for the tween. Opening ends at
 * `home`, full size and opaque; closing leaves the popup shrunk, transparent or off the stage, and
 * startOpening undoes that the next time. Slides share two helpers: one picks the edge, the other
 * finds the place beyond it.
 */
#include "core/popup/PopupEffects.h"

#include "core/display/CLayerMng.h"
#include "engine/animation/Tween.h"

#include <algorithm>
#include <array>

namespace vespry::PopupEffects {

namespace {

constexpr double PLAIN_OPEN_TIME = 0.05;
constexpr double PLAIN_CLOSE_TIME = 0.005;

/// In the order that settles a tie between them.
enum class Edge { Top, Bottom, Left, Right };
/// In the order of the slide effects.
constexpr std::array SLIDE_EDGES = {Edge::Bottom, Edge::Top, Edge::Left, Edge::Right};

Edge nearestEdge(Point home) {
    const CLayerMng& layers = CLayerMng::getInstance();
    // The index of the smallest distance is cast to Edge, so the order here must match the
    // enumerators. On a stage of 800 by 600, a home of (100, 300) gives 300, 300, 100 and 700:
    // Left.
    const std::array distances = {home.y, layers.getStageHeight() - home.y, home.x, layers.getStageWidth() - home.x};
    return static_cast<Edge>(std::ranges::min_element(distances) - distances.begin());
}

/// `place`, moved straight across that edge until the popup is out of sight.
Point beyond(Edge edge, Point place, const DisplayObject& popup) {
    // A whole popup size past the edge is enough for a pivot in the corner as well as for one in
    // the centre.
    const CLayerMng& layers = CLayerMng::getInstance();
    switch (edge) {
    case Edge::Top:
        return {place.x, -popup.height()};
    case Edge::Bottom:
        return {place.x, layers.getStageHeight() + popup.height()};
    case Edge::Left:
        return {-popup.width(), place.y};
    case Edge::Right:
        break;
    }
    return {layers.getStageWidth() + popup.width(), place.y};
}

} // namespace

void startOpening(Tween& tween, DisplayObject& popup, CPopup::OpenEffect effect, Point home) {
    // Whichever effect closed the popup last, it must not come back shrunk or transparent.
    if (popup.scaleX() == 0)
        popup.setScale(1);
    popup.setAlpha(1);

    if (effect == CPopup::OPEN_EFFECT_NONE) {
        // The tween gets no goal here; the popup already has its final look.
        tween.reset(popup, PLAIN_OPEN_TIME);
    } else if (effect == CPopup::OPEN_EFFECT_SCALE) {
        popup.setScale(0);
        popup.setAlpha(0);
        tween.reset(popup, CPopup::TWEEN_DURATION, Easing::OUT_BACK).scaleTo(1).fadeTo(1);
    } else if (effect == CPopup::OPEN_EFFECT_FADE) {
        popup.setAlpha(0);
        tween.reset(popup, CPopup::TWEEN_DURATION).fadeTo(1);
    } else {
        // The four slide effects must be numbered in a row, in the order of SLIDE_EDGES: the one
        // after OPEN_EFFECT_SLIDE_FROM_BOTTOM has index 1, Top. A number outside them makes at()
        // throw.
        const Edge edge = effect == CPopup::OPEN_EFFECT_SLIDE_FROM_NEAREST_EDGE
                              ? nearestEdge(home)
                              : SLIDE_EDGES.at(effect - CPopup::OPEN_EFFECT_SLIDE_FROM_BOTTOM);
        popup.setPosition(beyond(edge, popup.position(), popup));
        tween.reset(popup, CPopup::TWEEN_DURATION).moveTo(home.x, home.y);
    }
}

void startClosing(Tween& tween, DisplayObject& popup, CPopup::CloseEffect effect, Point home) {
    if (effect == CPopup::CLOSE_EFFECT_NONE) {
        popup.setAlpha(0);
        tween.reset(popup, PLAIN_CLOSE_TIME);
    } else if (effect == CPopup::CLOSE_EFFECT_SCALE) {
        tween.reset(popup, CPopup::TWEEN_DURATION, Easing::IN_BACK).scaleTo(0).fadeTo(0);
    } else if (effect == CPopup::CLOSE_EFFECT_FADE) {
        tween.reset(popup, CPopup::TWEEN_DURATION).fadeTo(0);
    } else {
        // The nearest edge is chosen by `home`, but the popup crosses it straight from where it is
        // now. For a fixed edge, the goal takes its other coordinate from `home`.
        const Point away = effect == CPopup::CLOSE_EFFECT_SLIDE_TO_NEAREST_EDGE
                               ? beyond(nearestEdge(home), popup.position(), popup)
                               : beyond(SLIDE_EDGES.at(effect - CPopup::CLOSE_EFFECT_SLIDE_TO_BOTTOM), home, popup);
        tween.reset(popup, CPopup::TWEEN_DURATION).moveTo(away.x, away.y);
    }
}

} // namespace vespry::PopupEffects
