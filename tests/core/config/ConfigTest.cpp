/*
 * Checks that the static configuration takes its values from one settings record and falls back to
 * defaults on reset. The values are global, so the expectations depend on the order configure,
 * check, reset, check.
 */
#include "core/config/Config.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

TEST(ConfigTest, FollowsTheSettingsAndForgetsThemAgain) {
    // Cleared by hand first, so the true expected below can only come from configure.
    Config::FLAG_USE_FRIENDS = false;
    Config::configure({.debug = true,
                       .offline = true,
                       .server = "http://host/vespry/",
                       .analyticsKey = "a",
                       .advertSignature = "b",
                       .offerWallSecret = "c",
                       .realMoneyClientSecret = "d"});
    // Reads the four keys when called, so one helper serves both before and after the reset.
    const auto secrets = [] {
        return Config::APP_ID_FLURRY + Config::APP_SIG_CHART_BOOST + Config::APP_SIG_TAPJOY +
               Config::BETABLE_CLIENT_SECRET;
    };
    EXPECT_TRUE(Config::FLAG_USE_FRIENDS);
    EXPECT_TRUE(Config::DEBUG && Config::DEBUG_ASSERTS);
    EXPECT_FALSE(Config::ONLINE_GAMEPLAY_MODE || Config::COMMUNICATION_WITH_SERVER || Config::REQUEST_ASSETS_LUT);
    EXPECT_EQ(Config::ASSETSLUT_URL, "http://host/vespry/assetsLUT");
    EXPECT_EQ(secrets(), "abcd");

    Config::reset();
    EXPECT_FALSE(Config::DEBUG);
    EXPECT_TRUE(Config::COMMUNICATION_WITH_SERVER);
    EXPECT_EQ(secrets(), "") << "no secret is built in";
}

} // namespace
} // namespace vespry
