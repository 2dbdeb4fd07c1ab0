#pragma once

#include <memory>
#include <string_view>

namespace vespry {

class TutorialCondition;

/// Makes the condition that a script's entry names.
namespace TutorialConditionFactory {

inline constexpr char TUTORIAL_CONDITION_WAIT[] = "wait";
inline constexpr char TUTORIAL_CONDITION_POPUP_COUNT[] = "popupCnt";
/// "hintSeen:3" holds once the hint has been open, with no popup over it, for 3 seconds since the step began.
inline constexpr char TUTORIAL_CONDITION_HINT_SEEN[] = "hintSeen";
/// "elementRegistered:btn_powerup" holds while a screen has registered that element to be pointed at;
/// "elementRegistered:btn_powerup,false" while none has. A script leads the player to a control only where it exists.
inline constexpr char TUTORIAL_CONDITION_ELEMENT_REGISTERED[] = "elementRegistered";

/// A new condition of the class for that name, or null for a name that is no condition.
std::unique_ptr<TutorialCondition> getCondition(std::string_view name, std::string_view entry);

} // namespace TutorialConditionFactory

} // namespace vespry
