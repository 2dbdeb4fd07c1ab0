/*
 * Covers the text manager from raw language file to finished string, along with its static helpers
 * for numbers, times and mail addresses. A language file is split into lines; getText() takes
 * either a line number or a text of its own, and fills in placeholders from the arguments that
 * follow. Choosing a language and building its texts are separate steps, and the second has to
 * wait until the resource group with the files is loaded.
 */
#include "core/utils/CTextMng.h"

#include "core/resources/CResourceMng.h"
#include "support/TestRuntime.h"
#include "support/game/ResourceFolder.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

class CTextMngTest : public testing::Test {
protected:
    CTextMngTest() {
        // These three codes are the known languages. EN comes first, which makes it the fallback,
        // and DE alone asks for another font.
        texts.setLoadingXML(Xml::parse(R"(<loadingText><line lang="EN" text="Loading"/>
            <line lang="DE" text="Ladevorgang" changeFont="1"/><line lang="PT" text="A Carregar"/></loadingText>)",
                                       "test"),
                            "EN");
    }

    // Declared before texts, so that the runtime exists by the time getInstance() is called.
    TestRuntime runtime;
    CTextMng& texts = CTextMng::getInstance();
};

TEST_F(CTextMngTest, LooksTextsUpByLine) {
    EXPECT_EQ(texts.getText(1), "TEXTS NOT INITIALIZED - 1");
    // A written-out backslash and n is a break inside a text and swallows one space after it; a
    // real line break ends the text. This makes three texts: number 0 with three rows, an empty
    // number 1, and number 2 with the placeholder.
    texts.langBuild("Coming\\n soon\\n  ...\n\n%U left");

    EXPECT_EQ(texts.getText(0), "Coming\nsoon\n ...");
    EXPECT_EQ(texts.getText(1), "");
    EXPECT_EQ(texts.getText(2), "%U left");
    EXPECT_EQ(texts.getText(CTextMng::NO_TEXT), "");
    EXPECT_EQ(texts.getText(Value()), "");
    // A string is taken as the text itself and needs no entry in the language file.
    EXPECT_EQ(texts.getText("abc"), "abc");
    // Three lines were built, so 3 is the first number past the end.
    EXPECT_THROW(texts.getText(3), std::out_of_range);
}

TEST_F(CTextMngTest, FillsPlaceholdersInOnePass) {
    texts.langBuild("");
    // %U takes the first argument, %U1 the second and %U2 the third.
    EXPECT_EQ(texts.getText("Level %U: %U1/%U2", 5, 1.5, "300"), "Level 5: 1.5/300");
    // The U may be left out before a digit and the counting stays the same: %1 is "a", the
    // argument after the empty first one.
    EXPECT_EQ(texts.getText("%2 %1", "", "a", "b"), "b a");
    EXPECT_EQ(texts.getText("%Us Jackpot, %U", "Ace"), "Aces Jackpot, Ace");
    EXPECT_EQ(texts.getText("%U% off, 100 %", 20), "20% off, 100 %");
    // Inserted values are not searched again, so the placeholders inside the two arguments survive
    // as plain text.
    EXPECT_EQ(texts.getText("%U beat %U1", "%U%1", "%U"), "%U%1 beat %U");
    // A number too large for an int matches no argument; the whole placeholder, digits included,
    // is replaced by nothing.
    EXPECT_EQ(texts.getText("[%U99999999999]", "x"), "[]");
}

TEST_F(CTextMngTest, FallsBackToTheFirstLanguage) {
    texts.langSetLang("DE");
    EXPECT_EQ(texts.langListGetLoadingStr(), "Ladevorgang");
    EXPECT_TRUE(texts.changeFont());

    // An unknown code, an empty one and none at all. Going back to PT each time makes sure that EN
    // comes from the fallback and not from the previous round.
    for (const std::optional<std::string>& code : {std::optional<std::string>("JA"), {""}, {}}) {
        texts.langSetLang("PT");
        texts.langSetLang(code);
        EXPECT_EQ(texts.lang(), "EN");
    }
}

TEST_F(CTextMngTest, BuildsTheCurrentLanguageOnceItsGroupIsLoaded) {
    // EN and DE have a file while PT has none, which the last step of this test needs.
    const ResourceFolder folder;
    folder.serve(
        folder.group("texts", folder.addFile("EN", "EN.txt", "Spin") + folder.addFile("DE", "DE.txt", "Dreh")));
    texts.langSetLang("DE");
    const TokenList steps = texts.getTokenList();
    // The last build step is the one that waits for the files: it reports not ready until the
    // texts group is loaded, and only then may be passed to build().
    CBuildToken& last = *steps.tokens.back();
    EXPECT_FALSE(last.externalDependencyReady());

    loadGroups(runtime, {"texts"});
    ASSERT_TRUE(last.externalDependencyReady());
    texts.build(last);
    EXPECT_TRUE(texts.langIsBuilt());
    EXPECT_EQ(texts.getText(0), "Dreh");

    // A new language clears the built flag at once, yet the old lines stay readable until the next
    // build.
    texts.langSetLang("PT");
    EXPECT_FALSE(texts.langIsBuilt());
    EXPECT_EQ(texts.getText(0), "Dreh");
    texts.build(last);
    EXPECT_EQ(texts.getText(0), "Spin") << "a language without a file reads the default one's";
}

TEST(TextFormats, WritesNumbersAndTimes) {
    // Some cases sit on a rounding edge. 999999 is divided by a thousand before rounding and so
    // becomes 1,000K, not 1M; 1500 without decimals rounds from 1.5 to 2K; 59500 ms rounds to 60 s
    // and is carried over into 01m. Hours have no upper limit in the seconds format: 360000 s are
    // 100 hours.
    const std::pair<std::string, std::string> cases[] = {
        {CTextMng::truncate(999.125), "999.125"},
        {CTextMng::truncate(-5000), "-5000"},
        {CTextMng::truncate(1000), "1K"},
        {CTextMng::truncate(999999), "1,000K"},
        {CTextMng::truncate(1234567), "1.23M"},
        {CTextMng::truncate(2.5e9), "2.5B"},
        {CTextMng::truncate(1e12, 2, true), "1.00T"},
        {CTextMng::truncate(1500, 0, true), "2K"},
        {CTextMng::convertSecondsToTimeString(3599), "59:59"},
        {CTextMng::convertSecondsToTimeString(3600), "01:00:00"},
        {CTextMng::convertSecondsToTimeString(360000), "100:00:00"},
        {CTextMng::getStringFromTime(90061000), "01d 01h 01m 01s"},
        {CTextMng::getStringFromTime(59500), "00d 00h 01m 00s"},
        {CTextMng::convertTimeToStringCollon(1500, true, true), "00:00:02:50"},
        {CTextMng::convertTimeToStringCollon(61000, false), "01:01"},
        {CTextMng::getMinutesString(90000), "1.5"},
        {CTextMng::getCardinal(22), "22nd"},
        {CTextMng::getCardinal(113), "113th"},
        {CTextMng::getCardinal(4), "4th"},
        {CTextMng::setCapital("élan"), "Élan"},
        {CTextMng::trim("··a·b·", "·x"), "a·b"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(TextFormats, ReadsDurationsAndMailAddresses) {
    // A number without a unit counts as milliseconds; an unknown unit or an empty text gives 0.
    for (const auto& [text, ms] : {std::pair{"30s", 30000}, {"5m", 300000}, {"500", 500}, {"2x", 0}, {"", 0}})
        EXPECT_EQ(CTextMng::convertStringToTime(text), ms) << text;

    EXPECT_TRUE(CTextMng::isMail("a@abc.de"));
    // The domain decides many of these: abc.de passes, while ab.de is too short in its name, and
    // endings of one or five letters are refused.
    for (const char* text : {"", "null", "@abc.de", "a@b@abc.de", "a@abcde", "a@ab.de", "a@abc.d", "a@abc.defgh"})
        EXPECT_FALSE(CTextMng::isMail(text)) << text;
}

} // namespace
} // namespace vespry
