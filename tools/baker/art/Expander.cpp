/*
 * Walks a source's XML tree and writes what it works out to a fresh SVG document for each picture
 * or font. expandChildren handles text and conditions and passes other elements to expandElement,
 * whose handlers for loops, slots and calls come back to it with a new Scope. draw opens the
 * document and sets mDefs, without which append refuses to add anything, and finally pulls in the
 * definitions that the markup refers to.
 */
#include "baker/art/Expander.h"

#include "baker/art/Expression.h"
#include "baker/art/Markup.h"
#include "baker/common/Words.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vespry::baker {

namespace {

// Limits calls within calls, not calls in all: the 41st level throws instead of exhausting the
// stack.
constexpr int MAX_CALL_DEPTH = 40;

/// A list of words, in which "1..4" stands for "1 2 3 4". With a "|" in it, that separates the items instead.
std::vector<std::string> itemsOf(const std::string& list) {
    std::vector<std::string> items;
    for (const std::string& item : list.find('|') == std::string::npos ? split(list) : split(list, "|")) {
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            items.push_back(item);
            continue;
        }
        // Both ends count and the step is 1: "0.5..2" gives 0.5 and 1.5, while "4..1" gives
        // nothing.
        for (double n = toNumber(item.substr(0, dots)); n <= toNumber(item.substr(dots + 2)); ++n)
            items.push_back(fromNumber(n));
    }
    return items;
}

// The names that one pass adds. As t is index / count, it never reaches 1: four passes see 0,
// 0.25, 0.5 and 0.75.
Scope passOfLoop(const Scope& scope, size_t index, size_t count) {
    Scope pass(&scope);
    pass.set("i", std::to_string(index));
    pass.set("count", std::to_string(count));
    pass.set("t", fromNumber(static_cast<double>(index) / static_cast<double>(count)));
    return pass;
}

} // namespace

std::vector<Drawing> Expander::expand(const Path& assets, const XmlFile& source) {
    Expander expander(assets, source);
    // Only std::invalid_argument is given a place in the source; other exceptions pass through
    // unchanged.
    try {
        expander.expandSource();
    } catch (const std::invalid_argument& error) {
        throw source.errorAt(expander.mPlaceInSource, error.what());
    }
    return std::move(expander.mDrawings);
}

void Expander::expandSource() {
    const Node root = mPlaceInSource = mSource.root();
    Scope scope;
    for (const Node setting : mLibrary.settings())
        set(setting, scope);

    Attributes attributes = attributesOf(root, scope);
    if (!attributes.contains("size"))
        return expandChildren(root, scope, {});
    attributes.erase("uses");
    attributes.erase("xmlns");
    // A name on the root wins; without one, hearts.svg gives a picture named hearts.
    attributes.try_emplace("name", mSource.path().stem().string());
    draw("picture", std::move(attributes), root, scope);
}

// The children of <if> and <else> share this scope, so a <set> among them still holds afterwards.
// At the top of a source `into` may be null; pugixml then ignores the text added to it.
void Expander::expandChildren(Node from, Scope& scope, Node into) {
    // An <else> follows the last <if> among the same children. Starting with true drops an <else>
    // that has no <if> before it.
    bool lastTestHeld = true;
    for (const Node child : from.children()) {
        if (child.type() != pugi::node_element) {
            into.append_child(pugi::node_pcdata).set_value(interpolate(child.value(), scope, mDice).c_str());
            continue;
        }
        // Nodes from elsewhere leave the place alone, so an error in them is reported at the
        // source element that led there.
        if (mSource.holds(child))
            mPlaceInSource = child;
        const std::string_view name = child.name();
        if (name == "if") {
            if (!child.attribute("test"))
                throw std::invalid_argument("<if> needs a test");
            lastTestHeld = isTrue(interpolate(child.attribute("test").value(), scope, mDice));
        }
        const bool isInLibrary = from == mSource.root() && (name == "template" || name == "defs");
        if (name == "if" || name == "else") {
            if (lastTestHeld == (name == "if"))
                expandChildren(child, scope, into);
        } else if (!isInLibrary) {
            expandElement(child, scope, into);
        }
    }
}

// The order decides: a template cannot replace a control element such as <for>, but it does
// replace an SVG element of the same name.
void Expander::expandElement(Node element, Scope& scope, Node into) {
    const std::string name = element.name();
    if (name == "set")
        set(element, scope);
    else if (name == "for")
        repeat(element, scope, into);
    else if (name == "scatter")
        scatter(element, scope, into);
    else if (name == "slot")
        fillSlot(element, scope, into);
    else if (name == "picture" || name == "font")
        draw(name, attributesOf(element, scope), element, scope);
    else if (const Node definition = mLibrary.findTemplate(name))
        callTemplate(definition, element, scope, into);
    else
        copyElement(element, scope, into);
}

void Expander::set(Node element, Scope& scope) {
    for (const pugi::xml_attribute attribute : element.attributes())
        scope.set(attribute.name(), interpolate(attribute.value(), scope, mDice));
}

// The attribute written first sets the number of passes, and shorter lists start over: a="1..4"
// b="x y" gives b the values x, y, x, y.
void Expander::repeat(Node element, const Scope& scope, Node into) {
    std::map<std::string, std::vector<std::string>> lists;
    for (const auto& [name, list] : attributesOf(element, scope))
        lists[name] = itemsOf(list);
    const size_t count = lists[element.first_attribute().name()].size();
    for (size_t index = 0; index < count; ++index) {
        Scope pass = passOfLoop(scope, index, count);
        for (const auto& [name, items] : lists)
            pass.set(name, items.empty() ? "" : items[index % items.size()]);
        expandChildren(element, pass, into);
    }
}

// Each pass gets a <g> at a random point of the box, given as x, y, width and height. count, box
// and seed must be taken out before the loop, because each attribute left is read as a range to
// draw from.
void Expander::scatter(Node element, const Scope& scope, Node into) {
    Attributes ranges = attributesOf(element, scope);
    const auto count = static_cast<size_t>(std::max(0.0, toNumber(take(ranges, "count"))));
    const std::vector<double> box = toNumbers(take(ranges, "box"), 4);
    if (ranges.contains("seed"))
        mDice.seed(std::lround(toNumber(take(ranges, "seed"))));
    for (size_t index = 0; index < count; ++index) {
        Scope pass = passOfLoop(scope, index, count);
        pass.set("px", fromNumber(randomBetween(mDice, box[0], box[0] + box[2])));
        pass.set("py", fromNumber(randomBetween(mDice, box[1], box[1] + box[3])));
        Attributes place{{"at", pass.get("px") + " " + pass.get("py")}};
        for (const auto& [name, range] : ranges) {
            const auto [low, high] = toPair(range);
            place[name] = fromNumber(randomBetween(mDice, low, high));
        }
        expandChildren(element, pass, append(into, "g", std::move(place)));
    }
}

// The content was written by the caller, so it is expanded in the caller's scope. The attributes
// of the <slot>, worked out in the template's scope, are what the template passes to it.
void Expander::fillSlot(Node element, const Scope& scope, Node into) {
    Scope atCall(scope.slot().scope);
    for (const auto& [name, value] : attributesOf(element, scope))
        atCall.set(name, value);
    expandChildren(scope.slot().content, atCall, into);
}

// Arguments are worked out in the caller's scope, defaults in the body's and in the order written,
// so a default can use the parameters before it. Arguments that no parameter takes go on a <g>
// around the body, if a <g> allows them.
void Expander::callTemplate(Node definition, Node call, const Scope& scope, Node into) {
    if (++mCallDepth > MAX_CALL_DEPTH)
        throw std::invalid_argument("<" + std::string(call.name()) + "> calls itself without end");
    Attributes arguments = attributesOf(call, scope);
    if (!definition.attribute("box"))
        spellOutBox(arguments);

    Scope body(&scope);
    body.setSlot({call, &scope});
    // Differs between the calls in one drawing, so ids that a body builds from it do not clash.
    body.set("uid", "call" + std::to_string(++mCallCount));
    for (const pugi::xml_attribute parameter : definition.attributes()) {
        const std::string name = parameter.name();
        if (name != "id")
            body.set(name,
                     arguments.contains(name) ? take(arguments, name) : interpolate(parameter.value(), body, mDice));
    }
    for (const auto& [name, value] : arguments) {
        if (!isGroupAttribute(name))
            throw std::invalid_argument("<" + std::string(call.name()) + "> has no parameter \"" + name + "\"");
    }
    expandChildren(definition, body, arguments.empty() ? into : append(into, "g", std::move(arguments)));
    --mCallDepth;
}

// The name of a definition becomes a reference to it: <star/> turns into <use href="#star"/>, and
// addUsedDefinitions brings in star later.
void Expander::copyElement(Node element, const Scope& scope, Node into) {
    std::string name = element.name();
    Attributes attributes = attributesOf(element, scope);
    if (!isDrawingElement(name)) {
        if (!mLibrary.findDefinition(name))
            throw std::invalid_argument(name == "text" ? "write <label> or <letters> instead of <text>"
                                                       : "<" + name + "> is no element, template or definition");
        attributes["href"] = "#" + name;
        name = "use";
    }
    Scope inner(&scope);
    expandChildren(element, inner, append(into, name, std::move(attributes)));
}

void Expander::draw(const std::string& kind, Attributes attributes, Node content, const Scope& scope) {
    if (mDefs)
        throw std::invalid_argument("a <" + kind + "> cannot stand inside a picture");
    Scope inner(&scope);
    if (attributes.contains("size")) {
        const auto [width, height] = toPair(attributes["size"]);
        inner.set("w", fromNumber(width));
        inner.set("h", fromNumber(height));
    }
    pugi::xml_document document;
    Node svg = document.append_child("svg");
    mDefs = svg.append_child("defs");
    mDice.seed();
    mCallCount = 0;

    const Node start = mPlaceInSource;
    expandChildren(content, inner, svg);
    mPlaceInSource = start;
    addUsedDefinitions(svg, inner);
    // The nodes die with `document`, so mDefs must not outlast it. Empty, it also lets the next
    // drawing start.
    mDefs = {};
    mDrawings.push_back({mSource.path(), kind, std::move(attributes), toText(svg, pugi::format_raw)});
}

// A copied definition may refer to others, so the search repeats until no id is missing.
// copyElement runs no loops and calls no templates, hence the check that the definition is a
// drawing element itself.
void Expander::addUsedDefinitions(Node svg, const Scope& scope) {
    for (auto missing = undefinedIdsIn(svg); !missing.empty(); missing = undefinedIdsIn(svg)) {
        for (const std::string& id : missing) {
            const Node definition = mLibrary.findDefinition(id);
            if (!definition)
                throw std::invalid_argument("nothing has the id \"" + id + "\"");
            if (!isDrawingElement(definition.name()))
                throw std::invalid_argument("wrap the definition \"" + id + "\" in a <g> that has the id");
            copyElement(definition, scope, mDefs);
        }
    }
}

Attributes Expander::attributesOf(Node element, const Scope& scope) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : element.attributes())
        attributes[attribute.name()] = interpolate(attribute.value(), scope, mDice);
    return attributes;
}

pugi::xml_node Expander::append(Node into, const std::string& name, Attributes attributes) {
    if (!mDefs)
        throw std::invalid_argument("this is drawn outside any <picture>, and the <svg> has no size");
    spellOutBox(attributes);
    spellOutPaints(attributes, mDefs);
    if (!isFilterPrimitive(name))
        spellOutPlacement(attributes);
    const Node element = into.append_child(name.c_str());
    for (const auto& [attribute, value] : attributes)
        setAttribute(element, attribute, value);
    return element;
}

} // namespace vespry::baker
