#pragma once

#include <memory>
#include <vector>

namespace vespry {

class CDefinitionMng;

/// A new manager for every kind of definition that this build uses.
std::vector<std::shared_ptr<CDefinitionMng>> createRulesManagers();

} // namespace vespry
