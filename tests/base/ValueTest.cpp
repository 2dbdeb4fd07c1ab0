/*
 * Checks the loosely typed Value and the JSON and XML readers and writers built around the same
 * data. Reading a Value in the wrong way gives a harmless default; a broken document gives an
 * empty result in JSON and an exception in XML.
 */
#include "base/Value.h"

#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Xml.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

// None and the empty text differ as numbers: NaN for the first, 0 for the second. The text "false"
// is true, since it isn't empty. The comparison of numbers has to treat NaN as equal to NaN, which
// an ordinary one doesn't.
TEST(ValueTest, EveryKindReadsAsTruthNumberAndText) {
    const struct {
        Value value;
        bool truthy;
        double number;
        const char* text;
    } cases[] = {
        {{}, false, NOT_A_NUMBER, ""},
        {true, true, 1, "true"},
        {0, false, 0, "0"},
        {11'500'000'000, true, 11.5e9, "11500000000"},
        {NOT_A_NUMBER, false, NOT_A_NUMBER, "NaN"},
        {"", false, 0, ""},
        {"false", true, NOT_A_NUMBER, "false"},
        {"0.25", true, 0.25, "0.25"},
        {ValueList{1, "a"}, true, NOT_A_NUMBER, R"([1,"a"])"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.value);
        EXPECT_EQ(each.value.truthy(), each.truthy);
        EXPECT_THAT(each.value.toNumber(), testing::NanSensitiveDoubleEq(each.number));
        EXPECT_EQ(each.value.toText(), each.text);
    }
}

// A missing key, an index out of range or a lookup in the wrong kind gives none, which can be
// looked into again, so a long path needs no checks on the way.
TEST(ValueTest, WrongShapesReadAsNone) {
    const Value value = ValueMap{{"rows", ValueList{4, 5}}};
    EXPECT_EQ(value["rows"][1].toInt(), 5);
    EXPECT_TRUE(value["rows"][2].isNone());
    EXPECT_TRUE(value["rows"][-1].isNone());
    EXPECT_TRUE(value["rows"]["key"][0]["deeper"].isNone());
    EXPECT_TRUE(value.list().empty());
}

// The source lives inside the map that the assignment replaces, so it has to be copied or moved
// out before the old content is released.
TEST(ValueTest, CanBeAssignedOneOfItsOwnParts) {
    Value value = ValueMap{{"data", ValueMap{{"coins", 7}}}};
    value = value["data"];
    EXPECT_EQ(value, Value(ValueMap{{"coins", 7}}));
}

// Point isn't an Object, so a Value has to remember the type for any shared pointer. An empty
// pointer becomes none rather than a Value that holds null.
TEST(ValueTest, GivesAnObjectBackOnlyAsItsOwnTypeOrABase) {
    struct Base : Object {};
    struct Derived : Base {};
    struct Other : Object {};
    {
        const auto object = create<Derived>();
        const auto point = std::make_shared<Point>();
        EXPECT_EQ(Value(object).as<Base>(), object);
        EXPECT_EQ(Value(object).as<Other>(), nullptr);
        EXPECT_EQ(Value(object).as<Point>(), nullptr);
        EXPECT_EQ(Value(point).as<const Point>(), point);
        EXPECT_EQ(Value(point).as<Rect>(), nullptr);
        EXPECT_TRUE(Value(std::shared_ptr<Point>()).isNone());
    }
    // Stands outside the inner block so that the Derived object has already been dropped and can
    // be freed here.
    Object::freeParked();
}

// Keys stay in their written order, "z" before "a", and -3000000000, which doesn't fit 32 bits,
// gets no exponent. JSON has no NaN, so it is written as null, and a byte that isn't UTF-8 as the
// replacement character.
TEST(JsonTest, KeepsKeyOrderAndWritesWholeNumbersPlainly) {
    const std::string text = R"({"z":[1,2.5,-3000000000,null],"a":{"é":"\"\n"},"m":false})";
    EXPECT_EQ(Json::write(Json::parse(text).value()), text);
    EXPECT_EQ(Json::write(ValueList{NOT_A_NUMBER, "\xff"}), "[null,\"\uFFFD\"]");
}

// The deep document is well formed, but a parser that calls itself for each bracket could run out
// of stack, so there is a limit to the depth. "null" is a valid document: has_value() tells
// success from failure even when the value is none.
TEST(JsonTest, RefusesBrokenAndBottomlessDocuments) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("<html>"), deep})
        EXPECT_FALSE(Json::parse(text).has_value()) << text.substr(0, 10);
    EXPECT_TRUE(Json::parse("null").has_value());
}

// The second argument only names the document for error messages. Hexadecimal numbers are
// understood, and an absent attribute differs from an empty one: nullopt for the first "x", an
// empty text for the second.
TEST(XmlTest, ReadsBackWhatItWrote) {
    const auto root = Xml::parse(R"(<r b="1 &amp; 2" a="0x10"><x/><y><![CDATA[{"a":"<"}]]></y><x n=""/></r>)", "r");
    const auto copy = Xml::parse(Xml::write(root), "copy");
    EXPECT_EQ(copy.attribute("b"), "1 & 2");
    EXPECT_EQ(copy.number("a"), 16);
    EXPECT_EQ(copy.number("absent", 3), 3);
    EXPECT_EQ(copy.child("y")->text, R"({"a":"<"})");
    ASSERT_EQ(copy.childrenNamed("x").size(), 2U);
    EXPECT_EQ(copy.childrenNamed("x")[0]->findAttribute("n"), std::nullopt);
    EXPECT_EQ(copy.childrenNamed("x")[1]->findAttribute("n"), "");
}

TEST(XmlTest, ErrorNamesTheDocumentAndLine) {
    EXPECT_THAT([] { Xml::parse("<a>\n<b>\n</a>", "bets.xml"); },
                testing::ThrowsMessage<XmlError>(testing::StartsWith("bets.xml, line 3")));
    EXPECT_THROW(Xml::parse("", "empty.xml"), XmlError);
}

} // namespace
} // namespace vespry
