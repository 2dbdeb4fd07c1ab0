/*
 * Checks how command-line flags and environment variables become Settings. A helper passes the
 * arguments in the form main receives them; the result is empty after a request for help, and a
 * mistake throws. Scoped variables fix the environment, so the machine's own values cannot leak
 * into the results.
 */
#include "platform/Settings.h"

#include "support/ScopedVariable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using testing::HasSubstr;
using testing::Not;

std::optional<Settings> parse(std::vector<const char*> arguments) {
    // Takes the place of the program's name, which comes first in a real argument list.
    arguments.insert(arguments.begin(), "vespry");
    return Settings::parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(SettingsTest, FlagsWinOverVariables) {
    // Needed for more than its own check: a server without a signing salt is refused.
    const ScopedVariable salt("VESPRY_SIGNING_SALT", "pepper");
    const ScopedVariable language("VESPRY_LANGUAGE", "fr");
    const ScopedVariable debug("VESPRY_DEBUG", "1");
    const ScopedVariable offline("VESPRY_OFFLINE", "0");
    const Settings settings = *parse({"--size", "800x480", "--fullscreen", "--language", "DE", "--server",
                                      "http://host/game", "--data-dir", "/a b"});
    EXPECT_EQ(settings.window.width, 800);
    EXPECT_TRUE(settings.window.fullScreen);
    EXPECT_EQ(settings.window.height, 480);
    // The flag beats the variable's "fr" and is turned to lower case.
    EXPECT_EQ(settings.language, "de");
    // The missing slash at the end is added.
    EXPECT_EQ(settings.server, "http://host/game/");
    EXPECT_EQ(settings.dataDir, "/a b");
    EXPECT_EQ(settings.signingSalt, "pepper");
    EXPECT_TRUE(settings.debug);
    EXPECT_FALSE(settings.offline);
}

TEST(SettingsTest, AMistakeGivesOneLineThatNamesIt) {
    const ScopedVariable salt("VESPRY_SIGNING_SALT", nullptr);
    // Pairs arguments with a text the message must hold. The sizes lack a part, have one too many,
    // are zero or do not fit an int. The last case names the variable, not the flag, because the
    // salt is what is missing.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"--loud"}, "--loud"},
        {{"--size"}, "--size"},
        {{"--size", "800"}, "--size"},
        {{"--size", "800x600x2"}, "--size"},
        {{"--size", "0x600"}, "--size"},
        {{"--size", "99999999999x600"}, "--size"},
        {{"--time-url", "ftp://host/"}, "--time-url"},
        {{"--server", "http://host/"}, "VESPRY_SIGNING_SALT"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { parse(mistake.first); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                       HasSubstr(mistake.second), Not(HasSubstr("\n")))));
    }
}

TEST(SettingsTest, HelpListsTheVariablesButNoSecret) {
    const ScopedVariable salt("VESPRY_SIGNING_SALT", "pepper");
    // Has to start before parse, which prints the help itself.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(parse({"--help"}));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::AllOf(HasSubstr("--fullscreen"), HasSubstr("VESPRY_TIME_URL"),
                               HasSubstr("VESPRY_SIGNING_SALT"), Not(HasSubstr("pepper"))));
}

} // namespace
} // namespace vespry
