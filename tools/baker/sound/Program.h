#pragma once

#include <string>
#include <vector>

namespace vespry::baker {

/// Runs a program to its end and gives all that it printed. Throws std::invalid_argument with that if it fails.
std::string runProgram(const std::vector<std::string>& command);

} // namespace vespry::baker
