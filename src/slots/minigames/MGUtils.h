#pragma once

#include "base/Geometry.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class DisplayObject;
class Random;
class Sprite;
class Tween;
struct CLayoutArea;

/// Makes the picture of a game's course, laid into the area.
using MGProgressBuilder = std::function<std::shared_ptr<Sprite>(const CLayoutArea& area, const std::string& skin,
                                                                bool disabled, bool arrows)>;

} // namespace vespry

/// The sums, pictures and little animations that the bonus games share. Times are seconds.
namespace vespry::MGUtils {

inline constexpr double PROGRESS_ICON_ANIM_TIME = 0.125;
inline constexpr double PROGRESS_ICON_ANIM_SCALE = 2;
inline constexpr double FADE_TIME = 0.5;
inline constexpr int PROGRESS_ICON_COUNT = 5;

/// How many of the wanted stages can pay at least a coin each; never fewer than one.
int countPrizedStages(int wanted, double basePrize);
/// Shares the prize out over the first stages in the proportion 1 : 2 : 3 and so on. The others get 0, the stopper.
void splitPrizeIntoStages(std::span<int> table, int stageCount, double basePrize);
/// Makes up what the `itemCount - 1` items that were not picked would have held; `zeroCount` of them are stoppers.
std::vector<int> buildOtherPrizes(int itemCount, int zeroCount, int stage, double base, Random& random);

/// The text "TID_<MACHINE><ending>"; empty when there is none.
std::string machineText(std::string_view machineName, std::string_view ending);

/// The area's scale, negative on an axis that it flips.
Point signedScale(const CLayoutArea& area);
/// The middle of the area, flipped or not.
Point centerOf(const CLayoutArea& area);

/// The names of an icon and of the arrow after it in the row of `buildProgressIcons`. Stages count from 1.
std::string progressIconName(int stage, bool disabled);
std::string progressArrowName(int stage);
/// The row of stage icons, as wide as the area.
std::shared_ptr<Sprite> buildProgressIcons(const CLayoutArea& area, const std::string& group, bool disabled = true,
                                           bool arrows = true);
/// The picture "map_intro", as wide as the area. It has the flags only to serve as an `MGProgressBuilder`.
std::shared_ptr<Sprite> buildProgressImage(const CLayoutArea& area, const std::string& group, bool disabled = true,
                                           bool arrows = true);

// These tweens are linear and already on the clock. Keep one with `sharedFrom(&tween)`.
Tween& animateProgressIcon(DisplayObject& object);
Tween& animateProgressArrow(DisplayObject& object);
/// A negative time stands for `FADE_TIME`.
Tween& fadeOut(DisplayObject& object, double seconds = -1);
Tween& fadeIn(DisplayObject& object, double seconds = -1);
Tween& translateTo(DisplayObject& object, double x0, double y0, double x1, double y1, double seconds);

} // namespace vespry::MGUtils
