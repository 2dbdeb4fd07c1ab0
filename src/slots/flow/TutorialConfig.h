#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vespry {

class TutorialAction;

/// Which class performs the tutorial's demonstrations. The game's choice is `Factories::tutorial`.
struct TutorialConfig {
    /// Takes the action's entry in the tutorial script.
    std::function<std::shared_ptr<TutorialAction>(const std::string& entry)> ACTION_DEMO;
};

} // namespace vespry
