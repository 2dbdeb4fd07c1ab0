/*
 * Lays out a list of labelled figures and fills them from the player's profile. `build` creates
 * each figure under a short key with a placeholder as its value, and `refreshData` later finds the
 * value fields by that key and overwrites them. The refresh runs when the owner asks for it and
 * whenever a server profile has been processed. NaN stands for a statistic that is not known, and
 * the text helpers turn it into a dash.
 */
#include "slots/social/PopupProfileTabStats.h"

#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/social/Portrait.h"
#include "slots/social/SocialElements.h"
#include "texts/common.h"
#include "texts/shop.h"
#include "texts/social.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

// Stands in each value field from `build` until the first refresh that supplies a value.
constexpr char FIGURE_TO_COME[] = "...";
/// For a statistic that the server did not give.
constexpr char FIGURE_UNKNOWN[] = "-";
// From this amount on, experience is written in the short form.
constexpr double SHORTEN_XP_FROM = 1'000'000;

std::string amountText(double amount) {
    return std::isnan(amount) ? FIGURE_UNKNOWN : PKStringUtils::numberFormat(amount);
}

// The date follows the locale from the start parameters. NaN has to be caught first, as it is no
// moment that could be converted.
std::string dateText(double ms) {
    if (std::isnan(ms))
        return FIGURE_UNKNOWN;
    return PKTimeUtils::dateFromMs(ms).toShortText(flashVars().get("locale").toText());
}

// Gives "xp / maximum of the level", or the experience alone on the last level, which has no next
// one to reach.
std::string experienceText(double xp, const LevelDefinition& level) {
    const bool lastLevel = !level.getNextLevelDef();
    // One decision covers both numbers, so they share a style: 900,000 of 1,200,000 is shortened
    // on both sides because the maximum passes the limit. On the last level the maximum is not
    // shown and does not count.
    const bool shorten = xp >= SHORTEN_XP_FROM || (!lastLevel && level.getMaxXP() >= SHORTEN_XP_FROM);
    const auto write = [shorten](double value) { return shorten ? CTextMng::truncate(value) : amountText(value); };
    return lastLevel ? write(xp) : write(xp) + " / " + write(level.getMaxXP());
}

// Leaves the player out, should they be among the neighbours: three entries, one of them the
// player, give 2. The comparison adds 0 or 1.
int countNeighboursOf(const Profile& player) {
    int count = 0;
    for (const auto& [id, neighbour] : PersistenceFacade::getInstance().getProfiles(Profile::TYPE_NEIGHBOUR))
        count += neighbour->mID != player.mID;
    return count;
}

} // namespace

PopupProfileTabStats::PopupProfileTabStats() {
    setName(SlotsComponentName::POPUP_PROFILE_TAB_STATS);
    // A notification may come before `build`; the refresh then finds no fields and changes
    // nothing.
    on(SlotsNotificationTask::SERVER_PROFILE_PROCESSED, [this] { refreshData(); });
}

void PopupProfileTabStats::build() {
    using namespace TextIDs;
    CLayoutComposer layout(RESOURCE_ASSET, CResourceConstants::GROUP_POPUPS);
    addChild(layout.getTiledSprite("area_bg$personal_info"));
    addFigure(layout, "player_since", TID_VESPRY_PROFILE_GENERAL_PLAYER_SINCE_TITLE);
    addFigure(layout, "level", TID_VESPRY_PROFILE_GENERAL_LEVEL_TITLE);
    addFigure(layout, "xp", TID_VESPRY_PROFILE_GENERAL_EXPERIENCE_TITLE);
    // Without this flag the field does not exist. `refreshData` still offers a value for it, which
    // `showFigure` ignores.
    if (Config::FLAG_USE_FRIENDS)
        addFigure(layout, "friends", TID_VESPRY_PROFILE_GENERAL_FRIENDS_TITLE);

    // The player's profile must exist by now, since it is dereferenced without a check;
    // `refreshData` by contrast puts up with a missing one.
    ProfilePlayer& player = *PersistenceFacade::getInstance().getProfilePlayer();
    addChild(layout.getImageWithoutPooling("image_profile_banner"));
    addChild(create<Portrait>(layout.getArea("area_profile").rectangle()))->setTexture(player.getPicture());
    addChild(layout.getTextField("text_profile_name", SocialElements::fitName(player.getPlayerNameShort())));

    addChild(layout.getTiledSprite("area_bg$game_info"));
    addFigure(layout, "coins_balance", TID_GEN_COINS_TITLE);
    addFigure(layout, "highest_win", TID_VESPRY_PROFILE_HIGGEST_WIN_TITLE);
    addFigure(layout, "total_wins", TID_VESPRY_PROFILE_GENERAL_TOTAL_WINS_TITLE);
    addFigure(layout, "max_coins_balance", TID_VESPRY_PROFILE_GENERAL_MAXIMUN_COINS_TITLE);
    addFigure(layout, "powerups", TID_VESPRY_SHOP_POWER_UP_TAB_TITLE);
    addFigure(layout, "powerups_used", TID_VESPRY_PROFILE_GENERAL_POWER_UPS_USED_TITLE);
}

// The key ties layout and code together: "level" needs "area_label$level", "icon_stat_level",
// "text_level" and "text_level_value" in the layout. A new figure also needs a `showFigure` call
// with the same key, or it keeps its placeholder.
void PopupProfileTabStats::addFigure(CLayoutComposer& layout, const std::string& figure, int label) {
    addChild(layout.getTiledSprite("area_label$" + figure));
    addChild(layout.getImageWithoutPooling("icon_stat_" + figure));
    addChild(layout.getTextField("text_" + figure, CTextMng::getInstance().getText(label)));
    addChild(layout.getTextField("text_" + figure + "_value", FIGURE_TO_COME));
}

// Can be called any number of times, as it only replaces texts. Without a player the fields stay
// as they are.
void PopupProfileTabStats::refreshData() {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    if (!player)
        return;
    showFigure("player_since", dateText(player->getPlayerSince()));
    // With no definition for the level, these two figures keep their former text, while the others
    // are still updated.
    if (const auto& level = player->getXPLevelDef()) {
        showFigure("level", std::to_string(player->getXPLevel()) + " / " + level->getNameToDisplay());
        showFigure("xp", experienceText(player->getXP(), *level));
    }
    showFigure("friends", std::to_string(countNeighboursOf(*player)));
    showFigure("coins_balance", amountText(player->getCoins()));
    showFigure("highest_win", amountText(player->getMaxWinning()));
    showFigure("total_wins", amountText(player->getXP()));
    // The server's figure is the one of the login; coins won since then may already have passed it.
    showFigure("max_coins_balance", amountText(std::max(player->getMaxCoinsBalance(), player->getCoins())));
    showFigure("powerups", amountText(player->getPowerupsTotal()));
    showFigure("powerups_used", amountText(player->getPowerupsUsed()));
}

// A key without a field is passed over, so callers need not know which figures were built.
void PopupProfileTabStats::showFigure(const std::string& figure, const std::string& value) {
    if (const auto field = childByName<TextField>("text_" + figure + "_value"))
        field->setText(value);
}

} // namespace vespry
