#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class TutorialAction;

/// Makes the action that a script's entry names.
namespace TutorialActionFactory {

/// A new action of the class for that name, or null for a name that is no action.
std::shared_ptr<TutorialAction> getAction(std::string_view name, std::string_view entry);

} // namespace TutorialActionFactory

} // namespace vespry
