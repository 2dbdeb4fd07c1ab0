/*
 * Pins down the edge cases of the small helpers for numbers, texts, UTF-8, URLs, digests, random
 * draws and geometry, mostly as pairs of input and expected result. The tests share no state.
 */
#include "base/Geometry.h"
#include "base/Md5.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "base/Url.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::ElementsAre;

// NaN is the sign of failure. It is unequal even to itself, hence std::isnan() for the refused
// texts. "inf" and "nan" are refused although the C library's own parser takes them.
TEST(NumbersTest, ParsesTheWholeTextOrNothing) {
    const std::pair<const char*, double> numbers[] = {{" 07 ", 7}, {"-1.5e2", -150}, {"+.5", 0.5}, {"0xFF", 255}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(parseNumber(text), number) << text;
    for (const char* text : {"12px", "1,5", "--1", "-", "0x", "inf", "nan"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
}

// The fraction is cut towards zero. NaN and infinity become 0, while a finite number out of range
// stops at the nearest limit. wrapIndex() turns -1 of 5 into 4, where the % operator would give
// -1, and answers 0 for a count of zero instead of dividing by it.
TEST(NumbersTest, CutsToWholeNumbersWithoutOverflow) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt(HUGE_VAL), 0);
    EXPECT_EQ(toInt(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt64(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(wrapIndex(-1, 5), 4);
    EXPECT_EQ(wrapIndex(3, 0), 0);
}

// Minus zero loses its sign, and even the largest double is written in full and reads back
// unchanged.
TEST(NumbersTest, WritesTheShortestTextWithoutExponent) {
    EXPECT_EQ(numberToText(0.05), "0.05");
    EXPECT_EQ(numberToText(2e7), "20000000");
    EXPECT_EQ(numberToText(-0.0), "0");
    EXPECT_EQ(parseNumber(numberToText(-std::numeric_limits<double>::max())), -std::numeric_limits<double>::max());
}

// An empty text splits into one empty item, not into none. Replaced text isn't searched again;
// with "%U" inside its own replacement that would go on forever. toUpper() changes ASCII letters
// only, so "ç" stays small.
TEST(StringsTest, SplitKeepsEmptyItemsAndReplacingIsOnePass) {
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_EQ(replaceAll("%U and %U", "%U", "%U%U"), "%U%U and %U%U");
    EXPECT_EQ(toUpper("de-ß_z"), "DE-ß_Z");
    EXPECT_EQ(toUpper("reforço"), "REFORçO");
}

// "÷" lies among the small letters of Latin-1 without being one, and the capital of "ÿ" lies
// outside that block, so a fixed distance between small and capital won't do. A lone lead byte is
// copied, and the letter after it is still raised.
TEST(StringsTest, CapitalsTakeInTheAccentedLettersAndLeaveTheRest) {
    EXPECT_EQ(toCapitals("Reforço à la crème, ÿ, ł, ő, ž"), "REFORÇO À LA CRÈME, Ÿ, Ł, Ő, Ž");
    EXPECT_EQ(toCapitals("ß ÷ µ 1,000 € ÉTÉ"), "ß ÷ µ 1,000 € ÉTÉ");
    EXPECT_EQ(toCapitals("a\xC3z"), "A\xC3Z");
}

// The four characters take one, two, three and four bytes. The number of replacement marks depends
// on the fault: one for the overlong pair C0 AF, two for the cut-off E2 82. After a lone C3 the
// "z" survives.
TEST(Utf8Test, DecodesEveryLengthAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Utf8::decode("aß€🎰"), U"aß€🎰");
    EXPECT_EQ(Utf8::encode(U"aß€🎰"), "aß€🎰");
    EXPECT_EQ(Utf8::decode("\xC3z"), U"\uFFFDz");
    EXPECT_EQ(Utf8::decode("\xC0\xAF"), U"\uFFFD");
    EXPECT_EQ(Utf8::decode("\xE2\x82"), U"\uFFFD\uFFFD");
}

// A space is written as "%20", but a plus sign is read as a space too. Broken escapes such as
// "%zz" stay as they are.
TEST(UrlTest, QueriesSurviveReservedCharactersAndRepeatedNames) {
    const Url::Variables variables = {{"a", "1&b=2 +#é"}, {"a", ""}};
    EXPECT_EQ(Url::withQuery("http://h/p?x", variables), "http://h/p?x&a=1%26b%3D2%20%2B%23%C3%A9&a=");
    EXPECT_EQ(Url::parseQuery(Url::writeQuery(variables)), variables);
    EXPECT_EQ(Url::decode("a+%zz%4"), "a %zz%4");
}

TEST(Md5Test, MatchesThePublishedDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(RandomTest, SeedRepeatsAndDrawsAreEven) {
    SeededRandom random(7), twin(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 6000; ++i) {
        const int face = random.below(6);
        ASSERT_EQ(face, twin.below(6));
        ++counts.at(face);
    }
    // 6000 draws give 1000 for each face on average, with a standard deviation of about 29, so the
    // limits lie some four deviations away. With a fixed seed the outcome is the same in every
    // run.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(880), testing::Lt(1120))));
    EXPECT_EQ(random.below(0), 0);
}

TEST(GeometryTest, MatricesComposeInvertAndBoundRectangles) {
    const Matrix quarterTurn{0, 1, -1, 0, 0, 0};
    // The turn comes first: (1, 0) becomes (0, 1), which is doubled and moved to (10, 2). In the
    // other order it would end at (0, 12). The 3 by 1 rectangle below turns into one that is 2
    // wide and 6 high, with its left edge at 10 - 2 = 8.
    const Matrix map = quarterTurn.then({2, 0, 0, 2, 10, 0});
    EXPECT_EQ(map.apply(Point{1, 0}), (Point{10, 2}));
    EXPECT_EQ(map.inverted()->apply(Point{10, 2}), (Point{1, 0}));
    EXPECT_EQ(map.apply(Rect{0, 0, 3, 1}), (Rect{8, 0, 2, 6}));
    EXPECT_FALSE((Matrix{0, 0, 0, 1, 0, 0}.inverted()));
    EXPECT_TRUE((Rect{0, 0, 2, 2}.intersection({3, 1, 2, 2}).empty()));
}

} // namespace
} // namespace vespry
