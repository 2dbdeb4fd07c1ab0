/*
 * Turns the XML text of a layout into a flat list of elements in document order. The reader walks
 * the tag tree recursively: groups and repeats pass down a scope of offset, text format and
 * counters, and a leaf tag combines that scope with its own attributes and adds its elements to
 * the list. A broken rule ends the reading with an exception, so no partial list comes out.
 */
#include "core/display/layout/LayoutReader.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/display/layout/LayoutTag.h"
#include "core/display/layout/PayLineShapes.h"

#include <cmath>
#include <set>
#include <utility>

namespace vespry::LayoutReader {
namespace {

/// Far more than any screen has; it keeps a mistyped count from filling the memory.
constexpr std::size_t MAX_GROUPS = 5000;

/// What a tag inherits from the tags around it.
struct Scope {
    Point offset;
    LayoutTextFormat format;
    OrderedMap<int> counters;
};

// `format` comes in as the inherited one, and an attribute that is present overrides its field.
// `filters` replaces the inherited list and does not add to it.
LayoutTextFormat readFormat(LayoutTag& tag, LayoutTextFormat format) {
    format.font = tag.text("font", format.font);
    format.size = tag.number("size", format.size);
    format.color = tag.color("color", format.color);
    if (tag.has("align")) {
        const std::string align = tag.choice("align", {"left", "center", "right"});
        format.align = align == "left" ? HAlign::Left : align == "right" ? HAlign::Right : HAlign::Center;
    }
    if (tag.has("filters"))
        format.filters = tag.words("filters");
    if (format.size <= 0)
        tag.fail("\"size\" must be above 0");
    return format;
}

std::string readName(LayoutTag& tag, const Scope& scope) {
    std::string name = tag.text("name");
    // With n at 2, "cell_{n}" becomes "cell_2". A brace still left afterwards belongs to no
    // enclosing repeat, so the name is refused.
    for (const auto& [counter, value] : scope.counters)
        name = replaceAll(name, "{" + counter + "}", std::to_string(value));
    if (name.empty() || name.find('{') != std::string::npos)
        tag.fail("the name is empty or holds an unknown counter");
    return name;
}

Rect readBox(LayoutTag& tag) {
    // The choice leaves the other attribute unread, so a tag with both is refused later. A center
    // of "50,50,20,10" gives the box 40,45,20,10.
    const bool centred = tag.has("center");
    const std::vector<double> values = tag.numbers(centred ? "center" : "box", {4});
    const Rect box{values[0], values[1], values[2], values[3]};
    if (box.width < 0 || box.height < 0)
        tag.fail("the size is negative");
    return centred ? Rect{box.x - box.width / 2, box.y - box.height / 2, box.width, box.height} : box;
}

LayoutElement readArea(LayoutTag& tag, const Scope& scope) {
    const Rect box = readBox(tag);
    const std::vector<double> scale = tag.has("scale") ? tag.numbers("scale", {1, 2}) : std::vector{1.0};
    if (scale.front() <= 0 || scale.back() <= 0)
        tag.fail("\"scale\" must be above 0; mirror with \"flip\"");
    const std::string flip = tag.choice("flip", {"x", "y", "xy"});
    const bool flipX = flip.starts_with('x');
    const bool flipY = flip.ends_with('y');
    const double rotation = toRadians(tag.number("rotation", 0));

    // The file gives the box that is covered; the element is placed by the corner from which it is drawn.
    Point corner{flipX ? box.right() : box.x, flipY ? box.bottom() : box.y};
    // The turn is about the centre of the box, so the corner moves: for the box 0,0,100,50 at 90
    // degrees, the corner 0,0 goes to 75,-25.
    if (rotation != 0) {
        const Matrix turn{std::cos(rotation), std::sin(rotation), -std::sin(rotation), std::cos(rotation)};
        corner = box.center() + turn.apply(corner - box.center());
    }
    corner = corner + scope.offset;
    return {.name = readName(tag, scope),
            .x = corner.x,
            .y = corner.y,
            .width = box.width,
            .height = box.height,
            .scaleX = flipX ? -scale.front() : scale.front(),
            .scaleY = flipY ? -scale.back() : scale.back(),
            .rotation = rotation};
}

class Reader {
public:
    explicit Reader(const std::string& layoutName) : mLayoutName(layoutName), mFileName(layoutName + ".xml") {}

    std::vector<LayoutElement> read(std::string_view xml) {
        const XmlNode root = Xml::parse(xml, mFileName);
        LayoutTag tag(root, mFileName);
        if (root.name != "layout")
            tag.fail("the root must be <layout>");
        readChildren(tag, enter(tag, {}));
        tag.refuseUnreadAttributes();
        return std::move(mElements);
    }

private:
    // `scope` is a copy, so a group's shift and format end with the group. Shifts add up: a group
    // at 10,0 within one at 5,5 starts at 15,5.
    static Scope enter(LayoutTag& tag, Scope scope) {
        scope.offset = scope.offset + tag.point("at", Point{});
        scope.format = readFormat(tag, scope.format);
        return scope;
    }

    void readChildren(const LayoutTag& parent, const Scope& scope) {
        // Counts the root, the groups and each copy of a repeat, nested ones too, so the limit
        // holds for the whole layout and not for one tag.
        if (++mGroupsRead > MAX_GROUPS)
            parent.fail("too many repetitions");
        for (const XmlNode& node : parent.node().children) {
            LayoutTag tag(node, mFileName);
            if (node.name == "group")
                readChildren(tag, enter(tag, scope));
            else if (node.name == "repeat")
                readRepeat(tag, enter(tag, scope));
            else
                readLeaf(tag, scope);
            // Has to come after the reading, since an attribute counts as read once a getter has
            // asked for it.
            tag.refuseUnreadAttributes();
        }
    }

    void readRepeat(LayoutTag& tag, Scope scope) {
        const int count = toInt(tag.number("count"));
        const double first = tag.number("from", 0);
        const Point step = tag.point("step");
        const std::string counter = tag.text("as", "n");
        // With count 3, from 1 and step "10,0", the counter runs 1, 2, 3 and the copies are
        // shifted by 0, 10 and 20. A count of 0 or less adds nothing.
        for (int copy = 0; copy < count; ++copy) {
            scope.counters.set(counter, toInt(first + copy));
            readChildren(tag, scope);
            scope.offset = scope.offset + step;
        }
    }

    void readLeaf(LayoutTag& tag, const Scope& scope) {
        const std::string& kind = tag.node().name;
        if (kind == "area") {
            add(tag, readArea(tag, scope));
        } else if (kind == "text") {
            LayoutElement element = readArea(tag, scope);
            element.text = readFormat(tag, scope.format);
            add(tag, std::move(element));
        } else if (kind == "point") {
            const Point at = tag.point("at") + scope.offset;
            add(tag, {.name = readName(tag, scope), .x = at.x, .y = at.y});
        } else if (kind == "payline") {
            readPayLine(tag, scope);
        } else {
            tag.fail("unknown tag");
        }
        if (!tag.node().children.empty())
            tag.fail("only <group> and <repeat> hold other tags");
    }

    // The drawings are named after the layout, not by an attribute, so a second pay line in one
    // layout fails in `add` as a duplicate.
    void readPayLine(LayoutTag& tag, const Scope& scope) {
        const std::vector<double> values = tag.numbers("points", {2 * PayLineShapes::POINT_COUNT});
        std::vector<Point> path;
        for (std::size_t i = 0; i < values.size(); i += 2) {
            // Raw values will do here, as a shift common to all the points can't change their
            // order. Equal x values are refused too.
            if (i > 0 && values[i] <= values[i - 2])
                tag.fail("the points must run from left to right");
            path.push_back(Point{values[i], values[i + 1]} + scope.offset);
        }
        for (LayoutElement& element : PayLineShapes::build(mLayoutName, path, tag.color("color")))
            add(tag, std::move(element));
    }

    void add(const LayoutTag& tag, LayoutElement element) {
        // Names are unique across the whole layout. A group opens no namespace, so a tag that is
        // repeated needs the counter in its name.
        if (!mNames.insert(element.name).second)
            tag.fail("the name \"" + element.name + "\" is used twice");
        mElements.push_back(std::move(element));
    }

    std::string mLayoutName;
    std::string mFileName;
    std::vector<LayoutElement> mElements;
    std::set<std::string> mNames;
    std::size_t mGroupsRead = 0;
};

} // namespace

std::vector<LayoutElement> read(const std::string& layoutName, std::string_view xml) {
    return Reader(layoutName).read(xml);
}

} // namespace vespry::LayoutReader
