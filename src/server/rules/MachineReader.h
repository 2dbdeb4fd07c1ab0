#pragma once

#include "base/OrderedMap.h"
#include "server/rules/Machine.h"

#include <filesystem>

namespace vespry::server {

class RulesEntry;

/// The machines that are played for coins, with everything that they refer to in the other rules files.
OrderedMap<Machine> readMachines(const std::filesystem::path& folder, const RulesEntry& settings);

} // namespace vespry::server
