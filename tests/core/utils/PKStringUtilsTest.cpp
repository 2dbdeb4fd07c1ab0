/*
 * Pins down the string helpers by example: number and price formats, a printf of its own, path
 * splitting, pattern search and a reversible scrambling, followed by conversions between lists,
 * maps and JSON. The functions are called directly and keep no state between the tests, so each
 * table row stands alone. Lengths and positions count characters, not bytes, which several cases
 * check with non-ASCII letters.
 */
#include "core/utils/PKStringUtils.h"

#include "base/Numbers.h"
#include "core/utils/JSONWrapper.h"
#include "core/utils/PKDataUtils.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace PKStringUtils;

TEST(PKStringUtils, GroupsAndRoundsNumbers) {
    // After the number come the most decimals to show, whether to fill them with zeros, and
    // whether to swap point and comma. Halves round upwards, not away from zero: 2.5 gives 3, but
    // -2.5 gives -2 and -0.5 gives a 0 without a sign. priceFormat() shows either two decimals or
    // none.
    const std::pair<std::string, std::string> cases[] = {
        {numberFormat(1234567.891), "1,234,567.89"},
        {numberFormat(1234.5, 2, true), "1,234.50"},
        {numberFormat(1234.5, 2, true, true), "1.234,50"},
        {numberFormat(-1234567), "-1,234,567"},
        {numberFormat(-123), "-123"},
        {numberFormat(5, 2, true), "5.00"},
        {numberFormat(5, 0, true), "5"},
        {numberFormat(0.004), "0"},
        {numberFormat(999.999), "1,000"},
        {numberFormat(0.1 + 0.2), "0.3"},
        {numberFormat(2.5, 0), "3"},
        {numberFormat(-2.5, 0), "-2"},
        {numberFormat(-0.5, 0), "0"},
        {numberFormat(NOT_A_NUMBER), "NaN"},
        {priceFormat(4.5), "4.50"},
        {priceFormat(0.29), "0.29"},
        {priceFormat(1234), "1,234"},
        {padInt(7, 3), "007"},
        {padInt(1234, 2), "1234"},
        {padInt(7, 3, "·"), "··7"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // The padding must be one character. The dot above is one, although it takes two bytes.
    EXPECT_THROW(padInt(7, 3, "ab"), std::invalid_argument);
}

TEST(PKStringUtils, PrintfReplacesDirectivesAndCopiesTheRest) {
    using PKStringUtils::printf;
    const ValueMap person{{"name", "Al"}, {"age", 30}};
    const auto evening = CalendarDate{2012, 12, 24, 18, 5, 9}.toWallMs();
    // Where this printf has its own rules: %d cuts -2.9 to -2 and reads a word as 0; missing
    // arguments count as 0 or as empty text; %u uses up an argument but prints nothing; unknown
    // directives are copied and use up none, so "x" still reaches %s. Clock parts have no leading
    // zeros, hence 6:5:9 for 18:05:09. %5s counts characters, giving "äb" three spaces.
    const std::pair<std::string, std::string> cases[] = {
        {printf("%02d %02d", 7, 123), "07 123"},
        {printf("%5s|", "äb"), "   äb|"},
        {printf("%.2f %f", 3.14159, 1.5), "3.14 1.5"},
        {printf("%x %o %d %d", 255, 8, -2.9, "word"), "0xff 010 -2 0"},
        {printf(std::string_view("%d items%s!")), "0 items!"},
        {printf("100%% or 5% %q %123d %s%", "x"), "100%% or 5% %q %123d x%"},
        {printf("%u%s", "skipped", "next"), "next"},
        {printf("%(name)s is %(age)d, %d", person, 5), "Al is 30, 0"},
        {printf("%D.%m.%Y %y", evening, evening, evening, evening), "24.12.2012 12"},
        {printf("%H %I:%M:%S %p", evening, evening, evening, evening, evening), "18 6:5:9 p.m"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(PKStringUtils, TakesPathsApart) {
    EXPECT_EQ(pathGetFilename("data/rules\\a.b.xml"), "a.b.xml");
    // Without the extension, only the part after the last dot is removed.
    EXPECT_EQ(pathGetFilename("data/rules/a.b.xml", false), "a.b");
    EXPECT_EQ(pathGetFilename("a", false), "a");
    EXPECT_EQ(pathGetExtension("data/a.xml"), ".xml");
    EXPECT_EQ(pathGetExtension("data/a"), "");
    EXPECT_EQ(pathGetDir("data/rules/a.xml"), "data/rules");
    // A path without a folder comes back whole, not empty.
    EXPECT_EQ(pathGetDir("a.xml"), "a.xml");
    // The pattern may match anywhere in the text unless it is anchored.
    EXPECT_TRUE(matches("figure_07", "_\\d+$"));
    EXPECT_FALSE(matches("figure_07", "^\\d"));
}

TEST(PKStringUtils, ScramblingUndoesItselfAndCountsCharactersNotBytes) {
    const std::string packet = "{\"name\":\"Zoë\"}\n";
    EXPECT_NE(simpleStringEncript(packet), packet);
    EXPECT_EQ(simpleStringDecript(simpleStringEncript(packet)), packet);
    // ë is left as it is, but it takes up one position. The newline in the second text holds the
    // same single position, so the letters after it must scramble alike; counting the two bytes of
    // ë would shift them.
    EXPECT_EQ(simpleStringEncript("ëabc"), "ë" + simpleStringEncript("\nabc").substr(1));
}

TEST(PKDataUtils, ConvertsBetweenListsMapsAndJson) {
    // The function names the key for each index; dictionaryToArray() below drops the keys again
    // and returns the values.
    const Value object = PKDataUtils::VectorToObject({5, 7}, [](int index) { return "k" + std::to_string(index); });
    EXPECT_EQ(JSONWrapper::encode(object), R"({"k0":5,"k1":7})");
    EXPECT_EQ(Value(PKDataUtils::dictionaryToArray(object)), JSONWrapper::decode("[5,7]"));
    EXPECT_TRUE(PKDataUtils::cloneDictionary(Value()).empty());
    EXPECT_THROW(JSONWrapper::decode("{oops"), std::runtime_error);
}

} // namespace
} // namespace vespry
