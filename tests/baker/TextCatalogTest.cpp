/*
 * Reads text files into a TextCatalog and checks the order of its lines, its complaints about
 * faulty files and the code written from it. Only the first test looks at the real project; the
 * others write small features into a temporary Project and build a fresh catalog whenever files
 * have changed.
 */
#include "baker/texts/TextCatalog.h"

#include "Project.h"
#include "baker/texts/TextCode.h"
#include "texts/TextIDs.h"
#include "texts/common.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vespry::baker {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Needs the baked DE.txt of the real project in the build folder. An id is the zero-based number
// of a line, so ids and file must come from the same state of the texts. at() makes a file that is
// too short fail the test instead of reading past its end.
TEST(TextCatalogTest, TheGeneratedIdsPointAtTheirLinesOfTheBakedFiles) {
    std::istringstream file(readFile(projectDirectory() / "build/data/assets/texts/DE.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);

    EXPECT_EQ(lines.at(TextIDs::TID_GEN_BUTTON_ACCEPT), "Annehmen");
    EXPECT_EQ(lines.at(TextIDs::TID_GEN_BUTTON_CLOSE), "Fertig");
    EXPECT_EQ(lines.at(TextIDs::find("TID_GEN_INBOX_TITLE").value()), "Postfach");
    EXPECT_EQ(lines.at(9), "");
    EXPECT_EQ(lines.at(10), "%U");
    // The beginning of a real name, so find() must compare whole names.
    EXPECT_FALSE(TextIDs::find("TID_GEN_INBOX"));
}

// The Spanish file has a comment, Windows line ends and the opposite order, yet its lines come out
// in the order of the others. "%U" counts as placeholder 0 and "%U1" as 1, so "%1: %0" uses the
// same two. The percent sign of "50%" is no placeholder, and only the first equals sign separates
// the id from its text.
TEST(TextCatalogTest, ATranslationMayReorderLinesAndPlaceholders) {
    const Project project;
    project.writeTexts("shop", "TID_A = %U of %U1 at 50% = cheap\nTID_B = b");
    project.write("assets/texts/shop/ES.txt", "# Tienda\r\nTID_B = be\r\nTID_A = %1: %0\r\n");
    const TextCatalog catalog(project.path("assets/texts"));
    EXPECT_TRUE(catalog.lines(0).starts_with("%U of %U1 at 50% = cheap\nb\n"));
    EXPECT_TRUE(catalog.lines(1).starts_with("%1: %0\nbe\n"));
}

// The file named is the one to change, not always the one that differs: an id found only in French
// is reported as missing from EN.txt. An id with nothing after its equals sign counts as missing
// too.
TEST(TextCatalogTest, AFaultNamesTheFileToMend) {
    const struct {
        const char* french;
        const char* file;
        const char* problem;
    } cases[] = {
        {"TID_A = %U", "FR.txt", "TID_B is missing"},
        {"TID_A = %U\nTID_B =", "FR.txt", "TID_B is missing"},
        {"TID_A = %U\nTID_B = b\nTID_C = c", "EN.txt", "TID_C is missing"},
        {"TID_A = %U1\nTID_B = b", "FR.txt", "other placeholders"},
        {"TID_A = %U\nTID_A = %U", "FR.txt", "twice"},
        {"TID_a = %U", "FR.txt", "expected"},
    };
    const Project project;
    const auto read = [&] { TextCatalog{project.path("assets/texts")}; };
    project.writeTexts("shop", "TID_A = %U\nTID_B = b");
    for (const auto& [french, file, problem] : cases) {
        // Replaces only the French file; the other languages keep the two good lines, so each case
        // shows its own fault alone.
        project.write("assets/texts/shop/FR.txt", french);
        EXPECT_THAT(errorOf(read), AllOf(HasSubstr(file), HasSubstr(problem)));
    }

    // Writing "shop" again in every language also replaces the faulty French file of the last
    // case, which would otherwise be reported first.
    project.writeTexts("shop", "TID_B = b");
    project.writeTexts("lobby", "TID_B = b");
    EXPECT_THAT(errorOf(read), HasSubstr("TID_B is already a text of \"lobby\""));
}

TEST(TextCatalogTest, ANewTextLeavesTheHeadersOfOtherFeaturesUntouched) {
    const Project project;
    const auto generate = [&] { writeTextCode(TextCatalog(project.path("assets/texts")), project.path("code")); };
    project.writeTexts("lobby", "TID_A = a");
    project.writeTexts("shop", "TID_C = c");
    generate();
    // Dates the files an hour back, so that a rewritten one stands out even if the file system
    // keeps coarse times.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const Path& file : filesIn(project.path("code")))
        std::filesystem::last_write_time(file, longAgo);

    project.writeTexts("lobby", "TID_A = a\nTID_B = b");
    generate();

    std::vector<std::string> rewritten;
    for (const Path& file : filesIn(project.path("code"))) {
        if (std::filesystem::last_write_time(file) > longAgo)
            rewritten.push_back(file.filename());
    }
    // ElementsAre checks the order as well, so the names stand as filesIn() returns them.
    EXPECT_THAT(rewritten, testing::ElementsAre("TextIDs.cpp", "lobby.h"));
}

} // namespace
} // namespace vespry::baker
