/*
 * Rewrites the short forms that drawings may use into attributes that SVG knows. Each function
 * edits the attribute map in place and takes out the short form it has spelled out, while paints
 * keep their attribute and change only its value. Gradients written in place also add a definition
 * to the given node, shared by equal paints.
 */
#include "baker/art/Shorthands.h"

#include "baker/art/Functions.h"
#include "baker/common/Cache.h"
#include "baker/common/Words.h"
#include "baker/common/XmlFile.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vespry::baker {

namespace {

constexpr size_t GRADIENT_ID_DIGITS = 8;

/// As in CSS, 180 degrees runs downwards and 90 to the right.
void setDirection(pugi::xml_node gradient, double degrees) {
    // The line runs through the middle of the unit box. For 90 degrees dx is 0.5 and dy 0, so it
    // goes from (0, 0.5) to (1, 0.5); for 180 it goes from (0.5, 0) to (0.5, 1).
    const double radians = degrees * std::numbers::pi / 180;
    const double dx = std::sin(radians) / 2;
    const double dy = -std::cos(radians) / 2;
    setAttribute(gradient, "x1", fromNumber(0.5 - dx));
    setAttribute(gradient, "y1", fromNumber(0.5 - dy));
    setAttribute(gradient, "x2", fromNumber(0.5 + dx));
    setAttribute(gradient, "y2", fromNumber(0.5 + dy));
}

void setCircle(pugi::xml_node gradient, const std::vector<double>& circle) {
    setAttribute(gradient, "cx", fromNumber(circle[0]));
    setAttribute(gradient, "cy", fromNumber(circle[1]));
    setAttribute(gradient, "r", fromNumber(circle[2]));
}

void addStops(pugi::xml_node gradient, const std::vector<std::string>& stops) {
    if (stops.size() < 2)
        throw std::invalid_argument("a gradient needs two colours");
    for (size_t i = 0; i < stops.size(); ++i) {
        const std::vector<std::string> words = split(stops[i]);
        // Stops without an offset are spread by their place among all: three get 0, 0.5 and 1. The
        // check for two colours also keeps this from dividing by zero.
        const double evenOffset = static_cast<double>(i) / static_cast<double>(stops.size() - 1);
        const pugi::xml_node stop = gradient.append_child("stop");
        setAttribute(stop, "stop-color", words[0]);
        setAttribute(stop, "offset", fromNumber(words.size() > 1 ? toNumber(words[1]) : evenOffset));
    }
}

/// Reads "linear([90deg,] colour [offset], ...)" or "radial([at x y radius,] colour [offset], ...)".
std::string defineGradient(const std::string& paint, pugi::xml_node defs) {
    // The id comes from the paint's text, so the same text finds its earlier definition, while
    // another spelling of the same gradient makes a new one.
    const std::string id = "gradient-" + digestOf(paint).substr(0, GRADIENT_ID_DIGITS);
    if (defs.find_child_by_attribute("id", id.c_str()))
        return id;

    std::vector<std::string> items = split(paint, "(,)");
    const bool linear = items[0] == "linear";
    const pugi::xml_node gradient = defs.append_child(linear ? "linearGradient" : "radialGradient");
    setAttribute(gradient, "id", id);
    // The second item is either the shape or already the first colour. Without one, a linear
    // gradient runs downwards and a radial one keeps SVG's default circle.
    const std::string shape = items.size() > 1 ? items[1] : "";
    const bool hasShape = linear ? shape.ends_with("deg") : shape.starts_with("at ");
    if (linear)
        setDirection(gradient, hasShape ? toNumber(replaceAll(shape, "deg", "")) : 180);
    else if (hasShape)
        setCircle(gradient, toNumbers(replaceAll(shape, "at ", ""), 3));
    // A shape is only found in a second item, so skipping two stays within the list.
    addStops(gradient, {items.begin() + (hasShape ? 2 : 1), items.end()});
    return id;
}

} // namespace

std::string take(Attributes& attributes, const std::string& name, const std::string& fallback) {
    const auto attribute = attributes.extract(name);
    return attribute ? attribute.mapped() : fallback;
}

void spellOutBox(Attributes& attributes) {
    if (!attributes.contains("box"))
        return;
    const std::vector<double> box = toNumbers(take(attributes, "box"), 4);
    auto value = box.begin();
    for (const char* name : {"x", "y", "width", "height"})
        attributes[name] = fromNumber(*value++);
}

// SVG applies the rightmost transform first, so the element is scaled, then rotated, then moved.
// With at "10 20", scale "2 3" and flip "x" this gives "translate(10 20) scale(-2 3) ".
void spellOutPlacement(Attributes& attributes) {
    std::string transform;
    if (attributes.contains("at")) {
        const std::vector<double> at = toNumbers(take(attributes, "at"), 2);
        transform += fmt::format("translate({} {}) ", at[0], at[1]);
    }
    if (attributes.contains("rotate"))
        transform += fmt::format("rotate({}) ", toNumber(take(attributes, "rotate")));
    if (attributes.contains("scale") || attributes.contains("flip")) {
        const auto [x, y] = toPair(take(attributes, "scale", "1"));
        const std::string flip = take(attributes, "flip");
        // "xy" both starts with x and ends with y, so it flips both ways.
        transform += fmt::format("scale({} {}) ", flip.starts_with('x') ? -x : x, flip.ends_with('y') ? -y : y);
    }
    // Goes in front of a transform that the element already has, which therefore still acts first.
    if (!transform.empty())
        attributes["transform"].insert(0, transform);
}

void spellOutPaints(Attributes& attributes, pugi::xml_node defs) {
    for (auto& [name, value] : attributes) {
        // A link takes the bare "#id", where a paint needs it inside url().
        if (value.starts_with('@'))
            value = name == "href" ? "#" + value.substr(1) : "url(#" + value.substr(1) + ")";
        else if (value.starts_with("linear(") || value.starts_with("radial("))
            value = "url(#" + defineGradient(value, defs) + ")";
    }
}

} // namespace vespry::baker
