#pragma once

#include "server/rules/GameRules.h"

#include <filesystem>

namespace vespry::server {

/// Reads "rules/" and the tutorial's spins from the game's data folder. A file that is missing or malformed, or that
/// refers to something unknown, throws a `ServerError` that names it.
GameRules readRules(const std::filesystem::path& gameDataDir);

} // namespace vespry::server
