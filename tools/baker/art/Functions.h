#pragma once

#include <random>
#include <string>
#include <vector>

namespace vespry::baker {

/// Its sequence is fixed by the standard, so a seed draws the same picture everywhere.
using Dice = std::mt19937;

double randomBetween(Dice& dice, double low, double high);

/// Every value in a drawing is a text. This is a number's, without the noise of its last digits.
std::string fromNumber(double number);

/// Everything is true but "", "0", "no" and "none".
bool isTrue(const std::string& value);

/// Calls one of the functions that expressions may use; docs/assets.md lists them.
std::string callFunction(const std::string& name, const std::vector<std::string>& arguments, Dice& dice);

} // namespace vespry::baker
