/*
 * Walks through the profile, inbox, gifts, friends and invite screens in six languages and
 * measures the texts drawn there. Long names, large numbers and unusual letters are fed in as
 * server answers before a screen is measured, so that the boxes are tried near their limits.
 */
#include "SocialLobby.h"
#include "core/config/Config.h"
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "slots/flow/PopupTabs.h"
#include "texts/common.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

constexpr double SMALLEST_READABLE_TYPE = 8.5;

// Goes down the display tree and skips a hidden object with all its children, whose texts nobody
// sees.
void expectTextsFit(const DisplayObject& object) {
    if (!object.visible())
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        EXPECT_LE(field->textBounds().width, field->localBounds().width + 1) << field->text();
        // Text that was shrunk to fit would pass the width check, so the drawn size has a lower
        // limit too.
        EXPECT_GE(field->drawnFontSize(), SMALLEST_READABLE_TYPE) << field->text();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            expectTextsFit(*child);
    }
}

class SocialGallery : public testing::TestWithParam<const char*> {};

/// Leaves build/shots/social_*.png for English and German.
TEST_P(SocialGallery, EveryTextFitsItsBox) {
    const std::string language = GetParam();
    SocialLobby game({.language = language, .coins = 12'345'678, .level = 30});
    // Measures in each language, but saves pictures only for two of them.
    const auto look = [&](const std::string& element, const std::string& shot) {
        expectTextsFit(*game.get(element));
        if (language == "en" || language == "de")
            game.saveScreenshot("social_" + shot + "_" + language);
    };

    game.openProfile();
    look("PopupProfileTabStats", "profile");
    game.goBack();

    // With its request failing, the inbox has no rows and shows its empty state.
    game.controls().addFault({.route = "api/tabs/inboxMessages"});
    game.openSocial();
    look("InboxTab", "inbox_empty");
    game.send(SOCIAL_RESPONSE_INBOX,
              {{"neighbours", ValueList{SocialLobby::inboxEntry("a", "Maximiliane Wolfeschlegelsteinhausen von Berg")}},
               {"gifts", ValueList{SocialLobby::inboxEntry("amara", "Amara Okafor"),
                                   SocialLobby::inboxEntry("b", "Łukasz %U 山田")}}});
    // The requestId matches the one that inboxEntry builds from "amara", so this answer belongs to
    // her row.
    game.send(SOCIAL_ACCEPT_GIFT_RESPONSE,
              {{"giftSku", "gift_mystery_01"}, {"amount", "2500"}, {"giftBack", true}, {"requestId", "from_amara"}});
    game.wait(0.2);
    look("InboxTab", "inbox");

    game.turnToTab(SocialTab::GIFTS);
    look("GiftsTab", "gifts");
    EXPECT_EQ(game.text("GiftsTab/slot_0/btn_common"), CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_SEND))
        << "the gift buttons speak the player's language";

    game.receiveFriends("confirmed", {SocialLobby::person("long", "Wolfeschlegelsteinhausen", 1e9)});
    game.receiveFriends("nonPlayingFriends", {SocialLobby::person("odd", "Łucja%U山"),
                                              SocialLobby::person("longer", "Wolfeschlegelsteinhausen")});
    game.turnToTab(SocialTab::FRIENDS);
    look("FriendsTab", "friends");
    for (int i = 0; i < 6; ++i)
        game.dragList(-140);
    look("FriendsTab", "friends_end");
    game.goBack();

    Config::BROWSER = true;
    game.send(ACTION_OPEN_POPUP_INVITE_FRIENDS);
    game.wait(1);
    // Starts from the parent, so that the texts beside the speech area are measured as well.
    expectTextsFit(*game.get("area_speech")->parent());
    look("btn_social_xl", "invite");
}

INSTANTIATE_TEST_SUITE_P(Languages, SocialGallery, testing::Values("en", "de", "es", "fr", "it", "pt"));

} // namespace
} // namespace vespry
