#pragma once

#include <optional>
#include <string_view>

namespace vespry {

/// How a tween's progress follows its time. The plain forms are cubic; the back forms overshoot.
enum class Easing { LINEAR, IN, OUT, IN_OUT, IN_BACK, OUT_BACK, IN_OUT_BACK, OUT_ELASTIC, OUT_BOUNCE };

/// The progress at `ratio` of the time: 0 at 0 and 1 at 1.
double ease(Easing easing, double ratio);

/// By the name that data uses: "linear", "easeIn", "easeOut", "easeInOut", "easeInBack", "easeOutBack",
/// "easeInOutBack", "easeOutElastic" or "easeOutBounce".
std::optional<Easing> findEasing(std::string_view name);

} // namespace vespry
