/*
 * Walks a tree of display objects and reports labels that look badly set, as text with a line for
 * each finding, so an empty string means that nothing was found. Each of the three checks goes
 * down from the root, passing over whatever is invisible or fully transparent together with its
 * children. One compares labels with their neighbours and so gathers them all before it judges;
 * the other two judge each field as they meet it. Two of them look at wording alone, since figures
 * may shrink freely.
 */
#include "support/LabelRows.h"

#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <regex>
#include <vector>

namespace vespry {

bool isFigure(const std::string& shown) {
    // The whole text must match, so "5 coins" is no figure while "$5", "+1,200" and "12 / 30K"
    // are. The expression is built once, on the first call, and then shared.
    static const std::regex figure(R"([-+$]?[0-9.,]*[0-9][KMB]?( / [0-9.,]*[0-9][KMB]?)?)");
    return std::regex_match(shown, figure);
}

namespace {

/// Words rather than a figure.
bool isWording(const std::string& shown) {
    return !isFigure(shown) && std::ranges::any_of(shown, [](unsigned char c) { return std::isalpha(c); });
}

/// A text field that shrinks its words to fit its box.
struct Label {
    std::string text;
    /// The size drawn, as a share of the size that the layout asks for.
    double shrink;
    double size;
    Rect box;
    /// The bar of controls that it belongs to, if any.
    std::string bar;
};

// The bar is passed by value, so a name found here reaches the descendants of this object but not
// its siblings. A bar within a bar takes over for what lies under it.
void collectLabels(const DisplayObject& object, std::string bar, std::vector<Label>& labels) {
    if (!object.visible() || object.alpha() == 0)
        return;
    if (object.name() == "CONTROLS" || object.name() == "hud_bar")
        bar = object.name();
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        const std::string& shown = field->text();
        if (isWording(shown))
            labels.push_back(
                {shown, field->drawnFontSize() / field->fontSize(), field->fontSize(), field->boundsIn(nullptr), bar});
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            collectLabels(*child, bar, labels);
    }
}

} // namespace

std::string squeezedRows(const DisplayObject& root) {
    // A fifth smaller than its neighbours is plain to see.
    constexpr double LEAST_SHARE = 0.8;
    // Sizes 20 and 25 still count as alike, 20 and 26 don't.
    constexpr double SIZES_ALIKE = 1.25;
    std::vector<Label> labels;
    collectLabels(root, "", labels);
    // A union-find forest: each label points at another of its group, and one that points at
    // itself leads the group. At first each label is a group of its own.
    std::vector<std::size_t> group(labels.size());
    std::iota(group.begin(), group.end(), 0);
    const auto find = [&](std::size_t i) {
        while (group[i] != i)
            i = group[i];
        return i;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Label& a = labels[i];
            const Label& b = labels[j];
            // Negative when one box lies wholly above the other, so such a pair can't pass as a
            // row. Boxes of heights 20 and 30 need at least 10 in common.
            const double overlap = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.y, b.box.y);
            const bool row = overlap >= std::min(a.box.height, b.box.height) / 2 &&
                             std::max(a.size, b.size) <= std::min(a.size, b.size) * SIZES_ALIKE;
            // Position and width may differ by less than one unit, but the asked size must be
            // exactly equal.
            const bool column =
                std::abs(a.box.x - b.box.x) < 1 && std::abs(a.box.width - b.box.width) < 1 && a.size == b.size;
            // Joining the leaders, not the labels themselves, merges whole groups. Kinship
            // therefore spreads: if A shares a row with B, and B a column with C, all three are
            // judged together.
            if (row || column || (!a.bar.empty() && a.bar == b.bar))
                group[find(i)] = find(j);
        }
    }
    std::string squeezed;
    for (std::size_t leader = 0; leader < labels.size(); ++leader) {
        std::vector<const Label*> members;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (find(i) == leader)
                members.push_back(&labels[i]);
        }
        if (members.size() < 2)
            continue;
        // The yardstick is the least shrunk member, not full size, so a group that shrank evenly
        // passes. With shares 0.7 and 1.0 the group is reported, as 0.7 is under 0.8; with 0.7 and
        // 0.8 it isn't, as the limit is then 0.64.
        const auto [least, most] = std::ranges::minmax(members, {}, &Label::shrink);
        if (least->shrink >= most->shrink * LEAST_SHARE)
            continue;
        for (const Label* label : members)
            squeezed += fmt::format("\"{}\" {}/{}  ", label->text, label->shrink * label->size, label->size);
        squeezed += "\n";
    }
    return squeezed;
}

std::string crampedLabels(const DisplayObject& root) {
    // Clear of the rim by three quarters of the type's size, the room that a reader sees as a margin.
    constexpr double LEAST_ROOM_IN_EMS = 0.75;
    std::string cramped;
    // The lambda gets itself as `self` in order to recurse, and `button` is the nearest button
    // above the object, or null outside of any.
    const auto visit = [&](const auto& self, const DisplayObject& object, const Button* button) -> void {
        if (!object.visible() || object.alpha() == 0)
            return;
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && button && isWording(field->text())) {
            const std::string seen = fmt::format("\"{}\" ", field->text());
            if (field->drawnFontSize() < field->fontSize())
                cramped += fmt::format("{}shrunk to {} of {}\n", seen, field->drawnFontSize(), field->fontSize());
            // Text and button are both brought to global coordinates before they are compared,
            // since each may lie under its own chain of moved and scaled parents.
            const Rect text = field->textBounds();
            const Point topLeft = field->localToGlobal(text.topLeft());
            const Point bottomRight = field->localToGlobal({text.right(), text.bottom()});
            const Point faceTopLeft = button->localToGlobal({0, 0});
            const Point faceBottomRight =
                button->localToGlobal({button->upState()->width(), button->upState()->height()});
            const Rect face{faceTopLeft.x, faceTopLeft.y, faceBottomRight.x - faceTopLeft.x,
                            faceBottomRight.y - faceTopLeft.y};
            // A label is set off to one side to make way for an arrow or a sign on the other.
            const double room = std::min(topLeft.x - face.x, face.right() - bottomRight.x);
            // The last factor is the scale from the field's own units to global ones. Type drawn
            // at 20 in a field shown at double size needs 0.75 * 20 * 2 = 30 on its narrower side.
            const double least = LEAST_ROOM_IN_EMS * field->drawnFontSize() * (bottomRight.x - topLeft.x) / text.width;
            if (room < least)
                cramped +=
                    fmt::format("{}on {}: {:.1f} from its side, less than {:.1f}\n", seen, button->name(), room, least);
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            const auto* owner = dynamic_cast<const Button*>(&object);
            // A button nested in another becomes the one that its own labels are measured against.
            for (const auto& child : sprite->children())
                self(self, *child, owner ? owner : button);
        }
    };
    visit(visit, root, nullptr);
    return cramped;
}

std::string shortLastLines(const DisplayObject& root) {
    constexpr double SHORT_SHARE = 0.25;
    std::string alone;
    const auto visit = [&](const auto& self, const DisplayObject& object) -> void {
        if (!object.visible() || object.alpha() == 0)
            return;
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && field->lineCount() >= 2) {
            const std::string_view last = field->line(field->lineCount() - 1);
            const std::string_view above = field->line(field->lineCount() - 2);
            // This needs `line` to answer a view into the field's own text: the distance between
            // the two pointers is then the line's place in it.
            const auto start = static_cast<std::size_t>(last.data() - field->text().data());
            // A line that begins the text's last paragraph was meant to stand alone.
            const bool wrapped = start > 0 && field->text()[start - 1] == ' ';
            // A line above without a space is a single word and has none to give. The measured
            // width is scaled to the drawn size: 100 at size 20, drawn at 16, makes 80, which is
            // short in a box 400 wide, where the limit is 100.
            if (wrapped && above.find(' ') != std::string_view::npos &&
                field->measure(last) * field->drawnFontSize() / field->fontSize() <
                    SHORT_SHARE * field->localBounds().width)
                alone += fmt::format("\"{}\" ends with \"{}\"\n", field->text(), last);
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children())
                self(self, *child);
        }
    };
    visit(visit, root);
    return alone;
}

} // namespace vespry
