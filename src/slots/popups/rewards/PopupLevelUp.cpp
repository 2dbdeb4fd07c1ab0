/*
 * Builds the level-up popup from the profile as it stands: level number, rank name and a centred
 * row of reward tiles. The level's definition decides which tiles exist, two helpers make them
 * from layouts of their own, and the row is placed by the tiles' finished widths. The buttons
 * depend on whether the player can share.
 */
#include "slots/popups/rewards/PopupLevelUp.h"

#include "core/definitions/CRulesFacade.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/profile/Profile.h"
#include "slots/rules/BetDefinition.h"
#include "slots/rules/LevelDefinition.h"
#include "texts/common.h"
#include "texts/popups.h"
#include "texts/rules.h"

namespace vespry {

using namespace TextIDs;
using CResourceConstants::GROUP_POPUPS;

PopupLevelUp::PopupLevelUp() : RewardPopup(SlotsComponentName::POPUP_LEVEL_UP) {}

void PopupLevelUp::build() {
    const CTextMng& texts = CTextMng::getInstance();
    // The profile and its level definition must exist by the time this runs.
    const Profile& player = *PersistenceFacade::getInstance().getProfile();
    const LevelDefinition& level = *player.getXPLevelDef();
    CLayoutComposer composer(RESOURCE_ASSET, GROUP_POPUPS);

    setTitle(texts.getText(TID_VESPRY_NF_LEVELUP_POPUP_TITLE));
    addContentElement(fittedPicture(composer, "area_stars"));
    addContentElement(fittedPicture(composer, "icon_level_star"));
    addContentElement(composer.getTextField("text_experience_value", std::to_string(player.getXPLevel())));
    addContentElement(composer.getTextField("text_rank", level.getNameToDisplay()));
    addContentElement(composer.getTiledSprite("area_label", "area_band"));
    addRow(createRewards(level), composer.getArea("area_label").rectangle().center());

    const bool social = canShare();
    // With sharing on offer this button is the lesser choice and says skip; alone, it is the
    // accepting one. Its name is the same in both cases, so code that looks it up by name need not
    // know which was built.
    addFooterButton(social ? SKIN_SKIP : SKIN_ACCEPT,
                    texts.getText(social ? TID_GEN_BUTTON_SKIP : TID_GEN_BUTTON_EXCELLENT))
        ->setName("Skip");
    if (social) {
        // Told as the popup shows it: by the press a new login may be reading the player anew.
        const std::string name = player.getPlayerNameShort();
        addShareButton("levelUp", [name] { return std::vector{name, name}; });
    }
    finishBuild();
}

// The order here is the order from left to right. A bet sku without a definition, or an amount of
// 0, leaves its tile out and the row closes up; with no rewards at all the list is empty.
std::vector<DisplayObjectPtr> PopupLevelUp::createRewards(const LevelDefinition& level) {
    std::vector<DisplayObjectPtr> tiles;
    if (const auto bet = findDef<BetDefinition>(level.getRewardMaxBetSku()))
        tiles.push_back(createMaxBetTile(bet->getValue()));
    if (const int coins = level.getRewardCoins(); coins > 0)
        tiles.push_back(createAmountTile(ResourceConstants::IMAGE_ICON_COINS, coins, TID_GEN_COINS_TITLE));
    if (const int powerups = level.getRewardPowerUps(); powerups > 0)
        tiles.push_back(createAmountTile(ResourceConstants::IMAGE_ICON_POWERUP, powerups, TID_VESPRY_REWARD_POWERUPS));
    return tiles;
}

DisplayObjectPtr PopupLevelUp::createMaxBetTile(int bet) {
    CLayoutComposer composer(RESOURCE_REWARD_MAX_BET_ASSET, GROUP_POPUPS);
    const auto tile = create<Sprite>();
    tile->setName("reward_max_bet");
    tile->addChild(fittedPicture(composer, "area_reward"));
    tile->addChild(fittedPicture(composer, "icon_max_bet"));
    tile->addChild(
        composer.getTextField("text_max_bet", CTextMng::getInstance().getText(TID_VESPRY_COINS_LINES_TITLE)));
    tile->addChild(composer.getTextField("text_max_bet_value", PKStringUtils::numberFormat(bet)));
    return tile;
}

// The icon's name serves twice, as the picture to load and as the end of the tile's own name,
// which keeps the coin and power-up tiles apart.
DisplayObjectPtr PopupLevelUp::createAmountTile(const char* icon, int amount, int captionId) {
    CLayoutComposer composer(RESOURCE_REWARD_ASSET, ResourceConstants::GROUP_HUD);
    const auto tile = create<Sprite>();
    tile->setName(std::string("reward_") + icon);
    // The layout is in the HUD's group but this picture is in the popups' group, so the group has
    // to be named here.
    tile->addChild(fittedPicture(composer, "area_reward", {}, GROUP_POPUPS));
    tile->addChild(fittedPicture(composer, "icon", icon));
    tile->addChild(composer.getTextField("text_caption", CTextMng::getInstance().getText(captionId)));
    tile->addChild(composer.getTextField("text_win_value", PKStringUtils::numberFormat(amount)));
    return tile;
}

// Places the tiles edge to edge around the centre. Widths of 100 and 60 around x = 200 start at
// 200 - 50 - 30 = 120, so the tiles lie at 120 and 220 and end at 280. Each is centred vertically
// by its own height, so tiles of different heights share a middle line. The widths are read here,
// so a tile must have its children before it is passed in.
void PopupLevelUp::addRow(const std::vector<DisplayObjectPtr>& tiles, Point centre) {
    double x = centre.x;
    for (const DisplayObjectPtr& tile : tiles)
        x -= tile->width() / 2;
    for (const DisplayObjectPtr& tile : tiles) {
        tile->setPosition(x, centre.y - tile->height() / 2);
        addContentElement(tile);
        x += tile->width();
    }
}

} // namespace vespry
