/*
 * Turns the elapsed share of a tween's time into eased progress, and the names used in data into
 * easings. ease() settles both ends itself and passes the ratios in between to a curve. The cubic
 * and back families are written only as ease-in formulas; mirrored() and inThenOut() build their
 * other forms.
 */
#include "engine/animation/Easing.h"

#include "base/Geometry.h"

#include <cmath>
#include <utility>

namespace vespry {
namespace {

using Curve = double (*)(double);

constexpr std::pair<std::string_view, Easing> NAMES[] = {
    {"linear", Easing::LINEAR},
    {"easeIn", Easing::IN},
    {"easeOut", Easing::OUT},
    {"easeInOut", Easing::IN_OUT},
    {"easeInBack", Easing::IN_BACK},
    {"easeOutBack", Easing::OUT_BACK},
    {"easeInOutBack", Easing::IN_OUT_BACK},
    {"easeOutElastic", Easing::OUT_ELASTIC},
    {"easeOutBounce", Easing::OUT_BOUNCE},
};

double cubic(double ratio) {
    return ratio * ratio * ratio;
}

// Dips below zero before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double back(double ratio) {
    constexpr double OVERSHOOT = 1.70158;
    return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
}

double mirrored(Curve in, double ratio) {
    return 1 - in(1 - ratio);
}

// The halves meet at 0.5. With cubic, 0.25 gives 0.125 / 2 = 0.0625 and 0.75 gives (1 + 0.875) / 2
// = 0.9375.
double inThenOut(Curve in, double ratio) {
    return ratio < 0.5 ? in(2 * ratio) / 2 : (1 + mirrored(in, 2 * ratio - 1)) / 2;
}

double elastic(double ratio) {
    constexpr double PERIOD = 0.3;
    constexpr double HALVINGS = 10;
    // Swings around 1 with a shrinking reach: at 0.15 the cosine is -1 and the result about 1.35.
    // At 1 it would still be off by about 0.0005, which ease() hides by answering 1 itself.
    return 1 - std::exp2(-HALVINGS * ratio) * std::cos(2 * PI * ratio / PERIOD);
}

/// A ball that falls for one unit of time and bounces three times, each for half as long as the one before.
double bounce(double ratio) {
    // One unit of falling, then flights of 1, 0.5 and 0.25 units.
    constexpr double TOTAL_UNITS = 2.75;
    const double time = ratio * TOTAL_UNITS;
    double peak = 0;
    double halfFlight = 1;
    // Finds the flight that the time falls in. Ratio 0.5 is time 1.375, past the first landing at
    // 1, so the peak is at 1.5, halfFlight is 0.5 and the result is about 0.766.
    while (time > peak + halfFlight) {
        peak += halfFlight * 1.5;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + (time - peak) * (time - peak);
}

} // namespace

double ease(Easing easing, double ratio) {
    if (ratio <= 0)
        return 0;
    if (ratio >= 1)
        return 1;
    switch (easing) {
    case Easing::LINEAR:
        break;
    case Easing::IN:
        return cubic(ratio);
    case Easing::OUT:
        return mirrored(cubic, ratio);
    case Easing::IN_OUT:
        return inThenOut(cubic, ratio);
    case Easing::IN_BACK:
        return back(ratio);
    case Easing::OUT_BACK:
        return mirrored(back, ratio);
    case Easing::IN_OUT_BACK:
        return inThenOut(back, ratio);
    case Easing::OUT_ELASTIC:
        return elastic(ratio);
    case Easing::OUT_BOUNCE:
        return bounce(ratio);
    }
    return ratio;
}

std::optional<Easing> findEasing(std::string_view name) {
    for (const auto& [each, easing] : NAMES) {
        if (each == name)
            return easing;
    }
    return std::nullopt;
}

} // namespace vespry
