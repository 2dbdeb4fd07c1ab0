/*
 * Configures a `SlidingImage` as a swipe to the left: a `width` of 500 gives a travel of -400.
 */
#include "slots/controls/FingerDemo.h"

#include <utility>

namespace vespry {

namespace {
constexpr double SWEPT_SHARE = 0.8;
}

FingerDemo::FingerDemo(TexturePtr texture, double width)
    : SlidingImage(
          std::move(texture),
          {.axis = Axis::X, .travel = -SWEPT_SHARE * width, .seconds = CICLE_TIME, .cycleSeconds = TOTAL_TIME}) {}

} // namespace vespry
