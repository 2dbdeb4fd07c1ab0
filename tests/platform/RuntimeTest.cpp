#include "platform/desktop/LinuxDesktop.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

class RuntimeTest : public testing::Test, public TestRuntime {};

TEST_F(RuntimeTest, AnAlertOpensBetweenFramesAndAnswersOnlyALivingOwner) {
    std::vector<int> answers;
    Lifetime leaver;
    const Alert alert{"Oops", "Again?", {"Retry", "Quit"}};
    runtime().showAlert(lifetime(), alert, [&](int button) { answers.push_back(button); });
    runtime().showAlert(leaver, alert, [&](int button) { answers.push_back(button); });
    EXPECT_FALSE(desktop().hasOpenAlert());
    step();
    leaver.end();
    // Answers the first alert with button index 1. The next answer goes to the second alert, whose
    // owner has ended; a mix-up of the two would record 0.
    desktop().answerAlert("Quit");
    desktop().answerAlert("Retry");
    EXPECT_THAT(answers, testing::ElementsAre(1));
}

TEST_F(RuntimeTest, OpensOnlyWebAddresses) {
    const LogCapture log;
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", "https://example.org/?a=$(b)"})
        runtime().openAddress(address);
    // The address must arrive unchanged, with its "$(b)" as plain text.
    EXPECT_THAT(desktop().openedAddresses, testing::ElementsAre("https://example.org/?a=$(b)"));
}

TEST_F(RuntimeTest, ExitIsAnnouncedOnceAndAFailureIsNeverHidden) {
    const LogCapture log;
    int announcements = 0;
    runtime().exiting.connect(lifetime(), [&] { ++announcements; });
    runtime().exit();
    runtime().fail("saving went wrong");
    runtime().exit();
    EXPECT_EQ(announcements, 1);
    // The failure comes after a normal exit and before another one: it must replace the first
    // status and survive the second.
    EXPECT_EQ(runtime().exitStatus(), EXIT_FAILURE);
}

TEST_F(RuntimeTest, AMachineWithoutHardwareAddressKeepsAMadeUpOne) {
    desktop().interfaces = {{"tun0", "", true}, {"sit0", "00:00:00:00", false}};
    const std::string madeUp = runtime().network().hardwareAddress();
    // The first byte 02 marks an address as locally administered, so it does not pose as a
    // manufacturer's.
    EXPECT_THAT(madeUp, testing::MatchesRegex("02(:[0-9a-f]{2}){5}"));
    EXPECT_EQ(runtime().network().hardwareAddress(), madeUp);

    // A real address takes over from the made-up one, even though its interface is inactive.
    desktop().interfaces.push_back({"eth0", "a4:00:00:00:00:01", false});
    EXPECT_EQ(runtime().network().hardwareAddress(), "a4:00:00:00:00:01");
}

TEST_F(RuntimeTest, AChangeOfTheNetworkIsAnnouncedOnce) {
    int changes = 0;
    runtime().network().changed.connect(lifetime(), [&] { ++changes; });
    // Time alone must not count as a change.
    wait(20);
    EXPECT_EQ(changes, 0);
    desktop().interfaces[0].active = false;
    wait(20);
    EXPECT_EQ(changes, 1);
}

TEST(LinuxDesktopTest, TheLanguageComesFromTheLocale) {
    // LANGUAGE and LC_ALL rank above LC_MESSAGES and would hide the value under test. LANG ranks
    // below it and decides when LC_MESSAGES gives no language.
    const ScopedVariable preferred("LANGUAGE", "");
    const ScopedVariable all("LC_ALL", nullptr);
    const ScopedVariable general("LANG", "it_IT.UTF-8");
    const std::map<std::string, std::string> cases{{"pt_BR.UTF-8", "pt"}, {"de", "de"}, {"C.UTF-8", "en"}, {"", "it"}};
    for (const auto& [locale, language] : cases) {
        const ScopedVariable messages("LC_MESSAGES", locale.c_str());
        EXPECT_EQ(LinuxDesktop().language(), language) << locale;
    }
}

TEST(LinuxDesktopTest, TheLoopbackIsNotListed) {
    for (const NetworkInterface& interface : LinuxDesktop().networkInterfaces())
        EXPECT_NE(interface.name, "lo");
}

} // namespace
} // namespace vespry
