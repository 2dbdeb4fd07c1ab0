#pragma once

#include "base/Geometry.h"
#include "core/config/Config.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CButtonExtended;
class CLayoutComposer;
class CNotificationData;
class MachineDefinition;
class ProfilePlayer;
class Sprite;

/// Null stands for the coming-soon card.
using MachinePtr = std::shared_ptr<const MachineDefinition>;
using MachineList = std::vector<MachinePtr>;

/// Small things that the parts of the lobby have in common.
namespace Lobby {

inline constexpr Point SCREEN_CENTER{Config::MASTER_WIDTH / 2.0, Config::MASTER_HEIGHT / 2.0};
/// In a tutorial action, the name that stands for every element.
inline constexpr char ALL_ELEMENTS[] = "all";

/// Asked for each time, since a new login replaces the profile.
ProfilePlayer& player();
bool isLocked(const MachinePtr& machine);
bool isRealMoneyApplicable();
bool isRealMoneyAuthorized();
/// The tracking label of the player's first or repeated choice of real money.
const char* realMoneyPlayerLabel();

/// Obeys `ACTION_LOCK_UI` or `ACTION_UNLOCK_UI` for the children that the action names.
void setChildrenTouchable(Sprite& parent, const CNotificationData& action, bool touchable);
/// The library's green button, placed and named by an element of `layout`. It makes no sound of its own.
std::shared_ptr<CButtonExtended> createButton(const CLayoutComposer& layout, const std::string& element);

} // namespace Lobby

} // namespace vespry
