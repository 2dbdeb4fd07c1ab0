/*
 * Damages a text in one place or a few, by choices drawn from a seeded generator. JSON and XML are
 * parsed, one node picked from a flat list of the whole tree is changed, and the tree is written
 * out again, so the result mostly stays well-formed but says something odd. Text that doesn't
 * parse, and a quarter of the rest, is damaged as raw bytes instead. The order of the draws is
 * part of the result: adding or moving one changes what a seed yields.
 */
#include "support/Mutator.h"
#include "base/Json.h"
#include "base/Value.h"
#include "base/Xml.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

namespace {

// Lists the value itself and then all beneath it, so the root can be picked too. The pointers lead
// into the tree and hold only until its structure changes, which is why a caller makes a single
// change after collecting.
void collect(Value& value, std::vector<Value*>& all) {
    all.push_back(&value);
    if (value.isList()) {
        for (auto& item : value.editList())
            collect(item, all);
    } else if (value.isMap()) {
        for (auto& entry : value.editMap())
            collect(entry.second, all);
    }
}

void collect(XmlNode& node, std::vector<XmlNode*>& all) {
    all.push_back(&node);
    for (auto& child : node.children)
        collect(child, all);
}

} // namespace

Mutator::Mutator(std::uint64_t seed) : mRandom(seed) {}

std::string Mutator::oddNumber() {
    static constexpr std::array<std::string_view, 9> ODD = {
        "1e308", "-1", "-2147483649", "9223372036854775808", "NaN", "inf", "", "0x7fffffff", "1e-320"};
    return std::string(ODD[mRandom.below(ODD.size())]);
}

std::string Mutator::bytes(std::string text) {
    if (text.empty()) {
        mWhat = "left empty";
        return text;
    }
    const int kind = mRandom.below(4);
    const auto at = static_cast<std::size_t>(mRandom.below(static_cast<int>(text.size())));
    const int count = 1 + mRandom.below(4);
    switch (kind) {
    case 0:
        for (int i = 0; i < count; ++i) {
            const auto where = static_cast<std::size_t>(mRandom.below(static_cast<int>(text.size())));
            text[where] = static_cast<char>(text[where] ^ (1 << mRandom.below(8)));
        }
        mWhat = "flipped bits near byte " + std::to_string(at);
        break;
    case 1:
        // Near the end fewer bytes may be left than `count`; erase and substr then stop at the end
        // of the text.
        text.erase(at, static_cast<std::size_t>(count));
        mWhat = "deleted bytes at " + std::to_string(at);
        break;
    case 2:
        // With "abcdef", place 2 and count 2, this gives "abcdcdef".
        text.insert(at, text.substr(at, static_cast<std::size_t>(count)));
        mWhat = "repeated bytes at " + std::to_string(at);
        break;
    default:
        // The place is always below the size, so at least one byte goes, and at place 0 nothing
        // remains.
        text.resize(at);
        mWhat = "cut at byte " + std::to_string(at);
        break;
    }
    return text;
}

std::string Mutator::json(std::string_view text) {
    auto document = Json::parse(text);
    if (!document || mRandom.below(4) == 0)
        return bytes(std::string(text));
    std::vector<Value*> all;
    collect(*document, all);
    Value& target = *all[static_cast<std::size_t>(mRandom.below(static_cast<int>(all.size())))];
    // Taken before the change, as the old value is gone afterwards; 40 bytes keep the message
    // short.
    const std::string was = Json::write(target).substr(0, 40);
    switch (mRandom.below(6)) {
    case 0:
        // The odd number goes in as text, so a number here changes its kind as well.
        target = oddNumber();
        break;
    case 1:
        target = Value(mRandom.below(2) == 0 ? 1e300 : -1.0);
        break;
    case 2:
        target = target.isText() ? Value(ValueMap{{"x", 1}}) : Value("text");
        break;
    case 3:
        // A list turns into an empty map, and anything else into a list that holds a copy of
        // itself.
        target = target.isList() ? Value(ValueMap{}) : Value(ValueList{target});
        break;
    case 4:
        target = Value();
        break;
    default:
        target = Value(true);
        break;
    }
    mWhat = "replaced " + was + " by " + Json::write(target).substr(0, 40);
    return Json::write(*document);
}

std::string Mutator::xml(std::string_view text) {
    XmlNode root;
    try {
        root = Xml::parse(text, "mutated");
    } catch (const XmlError&) {
        return bytes(std::string(text));
    }
    if (mRandom.below(4) == 0)
        return bytes(std::string(text));
    std::vector<XmlNode*> all;
    collect(root, all);
    XmlNode& node = *all[static_cast<std::size_t>(mRandom.below(static_cast<int>(all.size())))];
    const int kind = mRandom.below(4);
    // Kinds 0 and 1 want an attribute. On a node without any they go on to the children, where
    // each kind but 2 repeats a child.
    if (kind < 2 && !node.attributes.empty()) {
        auto entry = node.attributes.begin() + mRandom.below(static_cast<int>(node.attributes.size()));
        if (kind == 0) {
            // The message is made before the erasure, which invalidates `entry`; the key is copied
            // for the same reason.
            mWhat = "dropped " + node.name + "@" + entry->first;
            node.attributes.erase(std::string(entry->first));
        } else {
            entry->second = oddNumber();
            mWhat = "set " + node.name + "@" + entry->first + " to \"" + entry->second + "\"";
        }
    } else if (!node.children.empty()) {
        const auto at = node.children.begin() + mRandom.below(static_cast<int>(node.children.size()));
        mWhat = (kind == 2 ? "dropped <" : "repeated <") + at->name + "> in <" + node.name + ">";
        if (kind == 2)
            node.children.erase(at);
        else
            node.children.insert(at, *at);
    } else {
        mWhat = "emptied <" + node.name + ">";
        node.attributes.clear();
        node.text.clear();
    }
    return Xml::write(root);
}

} // namespace vespry
