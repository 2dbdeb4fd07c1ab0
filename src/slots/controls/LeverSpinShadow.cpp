/*
 * Sets up a half-transparent image that slides along the vertical axis in a timed cycle.
 */
#include "slots/controls/LeverSpinShadow.h"

#include <utility>

namespace vespry {

namespace {

constexpr double GHOST_ALPHA = 0.5;
// A height of 200 gives a travel of 160.
constexpr double TRAVEL_SHARE = 0.8;

} // namespace

LeverSpinShadow::LeverSpinShadow(TexturePtr texture, double height)
    : SlidingImage(
          std::move(texture),
          {.axis = Axis::Y, .travel = TRAVEL_SHARE * height, .seconds = CICLE_TIME, .cycleSeconds = TOTAL_TIME}) {
    Image::setAlpha(GHOST_ALPHA);
}

} // namespace vespry
