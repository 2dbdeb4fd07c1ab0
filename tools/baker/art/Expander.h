#pragma once

#include "baker/art/Drawing.h"
#include "baker/art/Functions.h"
#include "baker/art/Library.h"
#include "baker/art/Scope.h"

#include <string>
#include <vector>

namespace vespry::baker {

/// Reads one art source: works out its templates, loops and expressions and gives the drawings that it describes.
/// docs/assets.md describes the elements.
class Expander {
public:
    static std::vector<Drawing> expand(const Path& assets, const XmlFile& source);

private:
    using Node = pugi::xml_node;

    Expander(const Path& assets, const XmlFile& source) : mSource(source), mLibrary(assets, source) {}

    void expandSource();
    void expandChildren(Node from, Scope& scope, Node into);
    void expandElement(Node element, Scope& scope, Node into);

    void set(Node element, Scope& scope);
    void repeat(Node element, const Scope& scope, Node into);
    void scatter(Node element, const Scope& scope, Node into);
    void fillSlot(Node element, const Scope& scope, Node into);
    void callTemplate(Node definition, Node call, const Scope& scope, Node into);
    void copyElement(Node element, const Scope& scope, Node into);

    void draw(const std::string& kind, Attributes attributes, Node content, const Scope& scope);
    void addUsedDefinitions(Node svg, const Scope& scope);

    Attributes attributesOf(Node element, const Scope& scope);
    Node append(Node into, const std::string& name, Attributes attributes);

    const XmlFile& mSource;
    const Library mLibrary;
    std::vector<Drawing> mDrawings;
    Node mPlaceInSource; ///< The last element read from the source itself: where an error is reported.
    int mCallDepth = 0;

    // These start afresh with each drawing, so that a drawing does not change with what stands before it.
    Node mDefs;
    Dice mDice;
    int mCallCount = 0;
};

} // namespace vespry::baker
