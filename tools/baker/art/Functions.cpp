/*
 * Holds the functions that expressions can call, and the rules for turning numbers into text and
 * text into truth. callFunction looks a name up in one table and checks the number of arguments
 * before calling. Random results come from the caller's Dice, so each draw changes those that
 * follow.
 */
#include "baker/art/Functions.h"

#include "baker/common/Words.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace vespry::baker {

namespace {

using Arguments = std::vector<std::string>;

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
constexpr double PRECISION = 1e6;

// With one digit a channel, multiplying by 0x11 doubles the digit: #f80 gives 255, 136 and 0, the
// same as #ff8800. An empty text makes `digits` meaningless, but the size check throws before its
// use.
std::array<int, 3> channelsOf(const std::string& colour) {
    const size_t digits = (colour.size() - 1) / 3;
    if ((colour.size() != 4 && colour.size() != 7) || colour.find_last_not_of("0123456789abcdefABCDEF") != 0)
        throw std::invalid_argument("\"" + colour + "\" is not a colour like #f80 or #ff8800");
    std::array<int, 3> channels{};
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = std::stoi(colour.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    return channels;
}

// Shares outside 0 to 1 are clamped. Halfway from #000 to #fff, 127.5 rounds to 128, which gives
// #808080.
std::string mix(const std::string& from, const std::string& to, double share) {
    const auto first = channelsOf(from);
    const auto second = channelsOf(to);
    std::string colour = "#";
    for (size_t i = 0; i < first.size(); ++i)
        colour += fmt::format("{:02x}", std::lround(std::lerp(first[i], second[i], std::clamp(share, 0.0, 1.0))));
    return colour;
}

/// Counts from 0 and wraps around.
std::string nth(const std::string& list, double index) {
    const std::vector<std::string> items = split(list);
    if (items.empty())
        throw std::invalid_argument("the list is empty");
    const long count = std::ssize(items);
    // In C++ the remainder keeps the sign, so count is added and the remainder taken again: index
    // -1 in three items gives 2, the last one.
    return items[(std::lround(std::floor(index)) % count + count) % count];
}

struct Function {
    size_t arity;
    std::string (*call)(const Arguments&, Dice&);
};

// The lambda is a template argument, so each instance is a plain function whose pointer fits into
// Function::call.
template <auto Operation>
std::string unary(const Arguments& a, Dice&) {
    return fromNumber(Operation(toNumber(a[0])));
}

template <auto Operation>
std::string binary(const Arguments& a, Dice&) {
    return fromNumber(Operation(toNumber(a[0]), toNumber(a[1])));
}

const std::map<std::string, Function> FUNCTIONS{
    {"sin", {1, unary<[](double x) { return std::sin(x * RADIANS_PER_DEGREE); }>}},
    {"cos", {1, unary<[](double x) { return std::cos(x * RADIANS_PER_DEGREE); }>}},
    {"abs", {1, unary<[](double x) { return std::abs(x); }>}},
    {"sqrt", {1, unary<[](double x) { return std::sqrt(x); }>}},
    {"floor", {1, unary<[](double x) { return std::floor(x); }>}},
    {"round", {1, unary<[](double x) { return std::round(x); }>}},
    {"min", {2, binary<[](double x, double y) { return std::min(x, y); }>}},
    {"max", {2, binary<[](double x, double y) { return std::max(x, y); }>}},
    {"pow", {2, binary<[](double x, double y) { return std::pow(x, y); }>}},
    {"if", {3, [](const Arguments& a, Dice&) { return isTrue(a[0]) ? a[1] : a[2]; }}},
    {"mix", {3, [](const Arguments& a, Dice&) { return mix(a[0], a[1], toNumber(a[2])); }}},
    {"nth", {2, [](const Arguments& a, Dice&) { return nth(a[0], toNumber(a[1])); }}},
    {"pad", {2, [](const Arguments& a, Dice&) { return fmt::format("{:0>{}}", a[0], std::lround(toNumber(a[1]))); }}},
    {"pick", {1, [](const Arguments& a, Dice& dice) { return nth(a[0], static_cast<double>(dice())); }}},
    {"rand",
     {2,
      [](const Arguments& a, Dice& dice) { return fromNumber(randomBetween(dice, toNumber(a[0]), toNumber(a[1]))); }}},
};

} // namespace

// Includes `high`, which comes up when the dice show their maximum.
double randomBetween(Dice& dice, double low, double high) {
    return low + (high - low) * static_cast<double>(dice()) / Dice::max();
}

// Infinity and NaN throw, so they never get into the markup. Rounding removes binary noise: 0.1 +
// 0.2 becomes 0.3.
std::string fromNumber(double number) {
    if (!std::isfinite(number))
        throw std::invalid_argument("a calculation has no result");
    const double rounded = std::round(number * PRECISION) / PRECISION;
    // Catches negative zero too; written as "-0", it would count as true in isTrue.
    return rounded == 0 ? "0" : fmt::format("{}", rounded);
}

// Looks at the text, not the number, so a quoted '0.0' is true.
bool isTrue(const std::string& value) {
    return !value.empty() && value != "0" && value != "no" && value != "none";
}

std::string callFunction(const std::string& name, const Arguments& arguments, Dice& dice) {
    const auto function = FUNCTIONS.find(name);
    if (function == FUNCTIONS.end())
        throw std::invalid_argument("there is no function \"" + name + "\"");
    // The functions index their arguments unchecked and rely on this test.
    if (arguments.size() != function->second.arity)
        throw std::invalid_argument(fmt::format("{} takes {} arguments", name, function->second.arity));
    return function->second.call(arguments, dice);
}

} // namespace vespry::baker
