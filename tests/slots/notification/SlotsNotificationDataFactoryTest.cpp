/*
 * Checks the notification objects that the slots code builds. The first test compares the defaults
 * with and without the browser switch. The second hands one feed definition to the in-game offer
 * and to the post, and compares both with the definition's own getters.
 */
#include "slots/notification/SlotsNotificationDataFactory.h"

#include "core/config/Config.h"
#include "core/definitions/DefinitionMng.h"
#include "core/notification/CFeedNotificationData.h"
#include "slots/rules/SlotsFeedDefinition.h"
#include "support/game/StubGame.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace SlotsNotificationDataFactory;

TEST(SlotsNotificationDataFactoryTest, TheBrowserBuildHasItsOwnDefaults) {
    StubGame game;
    game.step();
    EXPECT_NEAR(getIngameNotificationObject()->x(), 445.714, 0.001);
    EXPECT_TRUE(getTrackingNotificationObject()->services.isSet());

    // The switch is read whenever an object is asked for, so setting it between two calls is
    // enough: x goes from about 445.714 to 404 in the same game.
    Config::BROWSER = true;
    EXPECT_EQ(getIngameNotificationObject()->x(), 404);
    EXPECT_EQ(getIngameNotificationObject()->y(), 72) << "a fifth of the stage down, and a little";
    EXPECT_FALSE(getTrackingNotificationObject()->services.isSet());
}

TEST(SlotsNotificationDataFactoryTest, AFeedDefinitionFillsTheOfferAndThePost) {
    StubGame game;
    game.enterMachine("000");
    const auto feed = rules<SlotsFeedDefinitionMng>().getDefs().at(0);
    const auto offer = getFeedIngameNotificationObject(*feed);
    EXPECT_EQ(offer->buttonText(), "Share");
    EXPECT_EQ(offer->trackingProduct(), feed->getSku());
    EXPECT_EQ(offer->text(), feed->getPopupTextToDisplay());

    const auto post = pooled<CFeedNotificationData>();
    post->fromDef(*feed);
    EXPECT_EQ(post->feedSKU(), feed->getSku());
    EXPECT_EQ(post->createPublishData()["urlLink"], feed->getFeedLink());
}

} // namespace
} // namespace vespry
