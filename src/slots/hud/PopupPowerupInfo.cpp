/*
 * Fills a popup with a two-column grid of power-ups and, when FLAG_SHOW_GAME_SHOP is off, adds a
 * button that requests the free pack through the normal purchase messages. build stores the icon
 * and amount widgets in mEntries by sku, and the later steps find them there. A tap runs collect,
 * which sends the request; the success message returns to onPurchase, which starts a flyIn for
 * each power-up in the pack, and the end of a flight rewrites the amount from the profile. A
 * non-null mFreeButton also means that the amount fields exist, so onPurchase tests it first.
 */
#include "slots/hud/PopupPowerupInfo.h"

#include "core/config/Config.h"
#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/PowerupPackItemDefinition.h"
#include "texts/common.h"
#include "texts/hud.h"

namespace vespry {

using namespace CNotificationTask;
using CResourceConstants::GROUP_POPUPS;

namespace {

constexpr double BACK_LABEL_SIZE = 14;
constexpr double LANDING_GROWTH = 3;

// Dereferences the player without a check, so a profile must exist before the free-pack code runs.
// With the shop flag on, nothing in this popup calls it.
ProfilePlayer& loggedPlayer() {
    return *PersistenceFacade::getInstance().getProfilePlayer();
}

} // namespace

PopupPowerupInfo::PopupPowerupInfo()
    : CPopup(Config::BROWSER ? LAYOUT_BASIC : LAYOUT_FULLSCREEN, "", AUTO_CENTER_HORIZONTAL) {
    // Listening starts here, before build has made any widget; until then the null mFreeButton
    // makes onPurchase return early.
    on(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, &PopupPowerupInfo::onPurchase);
}

void PopupPowerupInfo::build() {
    const CTextMng& texts = CTextMng::getInstance();
    addCloseButton(Config::BROWSER ? "" : texts.getText(TextIDs::TID_GEN_BUTTON_BACK), ResourceConstants::FONT_GROBOLD,
                   BACK_LABEL_SIZE);
    setTitle(texts.getText(TextIDs::TID_VESPRY_SHOP_POWER_UP_INFO_TITLE));
    setButtonsSound(SlotsSoundList::FX_CLICK);

    CLayoutComposer page("PopupPowerupInfo", GROUP_POPUPS);
    buildGrid(page);
    const auto separator = page.getImageWithoutPooling("bar_separator");
    separator->setSmoothing(Smoothing::None);
    addContentElement(separator);
    finishBuild();

    // Comes after finishBuild because buildFreePack reads the position of mDataContainer and adds
    // its children to the popup itself.
    if (!Config::FLAG_SHOW_GAME_SHOP)
        buildFreePack(page);
}

void PopupPowerupInfo::buildGrid(const CLayoutComposer& page) {
    CLayoutComposer composer("ItemPowerupInfo", GROUP_POPUPS);
    const CLayoutArea item = composer.getArea("area_bg");
    const CLayoutArea firstColumn = page.getArea("area_bg_0");
    const double inset = (firstColumn.width - item.width) / 2.0;
    // The free height is split into one gap more than there are rows, so the space above, between
    // and below the items is equal. A column 500 high with items of 110 gives (500 - 440) / 5 =
    // 12, and the rows start at 12, 134, 256 and 378.
    const double gap = (firstColumn.height - NUM_ROWS * item.height) / (NUM_ROWS + 1.0);

    int index = 0;
    for (const auto& powerup : rules<PowerupDefinitionMng>().getDefsSortBySKU()) {
        const CLayoutArea column = page.getArea("area_bg_" + std::to_string(index % NUM_COLS));
        // Fills row by row: index 5 goes to column 5 % 2 = 1 and row 5 / 2 = 2. The increment sits
        // here, so the column has to be worked out before this line.
        const int row = index++ / NUM_COLS % NUM_ROWS;
        const auto sprite = createItem(composer, *powerup);
        sprite->setPosition(column.x + inset, column.y + gap + row * (gap + item.height));
        addContentElement(sprite);
    }
}

std::shared_ptr<Sprite> PopupPowerupInfo::createItem(CLayoutComposer& composer, const PowerupDefinition& powerup) {
    const auto item = create<Sprite>();
    item->setName("item_" + powerup.getSku());
    item->addChild(composer.getTiledSprite("area_bg"));

    // Creates the entry on first use. The reference fills the same entry that showAmount looks up
    // again below, so the amount field must be stored before that call.
    Entry& entry = mEntries[powerup.getSku()];
    entry.icon = item->addChild(composer.getImageAndAdjustSize("icon_powerup", powerup.getIconId(), {}, false));
    SpriteUtils::changePivotWithoutChangingPosition(*entry.icon);
    // A power-up without a factor parameter passes an empty string to its title text.
    const std::string factor = powerup.getParamValue("factor").value_or("");
    item->addChild(composer.getTextField("text_title", SlotsStringUtils::getText(powerup.getName(), factor)));
    item->addChild(composer.getTextField("text_info", SlotsStringUtils::getText(powerup.getDescription())));

    if (!Config::FLAG_SHOW_GAME_SHOP) {
        item->addChild(composer.getImageWithoutPooling("area_powerup_value"));
        entry.amount = item->addChild(composer.getTextField("text_powerup_value", ""));
        entry.amount->setName(powerup.getSku());
        showAmount(powerup.getSku());
    }
    return item;
}

void PopupPowerupInfo::buildFreePack(CLayoutComposer& page) {
    // These two lie under the body, so they are no part of the clipped content.
    const Point offset = mDataContainer->position();
    const auto text = page.getTextField("text_info", CTextMng::getInstance().getText(TextIDs::TID_POWERUP_FREE));
    addChild(text)->setPosition(text->position() + offset);

    CLayoutComposer library("ButtonLibrary", GROUP_POPUPS);
    mFreeButton = addChild(library.getButton("btn_common_free", "txt_btn_common_free"));
    mFreeButton->setDisabledState(CResourceMng::getInstance().getTexture("btn_disabled", GROUP_POPUPS));
    mFreeButton->setTrigger([this] { collect(); });
    mFreeButton->setTriggerSound(SlotsSoundList::FX_CLICK);
    mFreeButton->setSendFunction([this](Task task, CNotificationData* data) { sendMessage(task, data); });
    mFreeButton->centerPivot();
    // The pivot is centred first, so this position is the middle of the button. flyIn uses it as
    // the starting point of the icons.
    mFreeButton->setPosition(page.getArea("btn_common").rectangle().center() + offset);
}

// Runs before the opening animation and again on each update, so the countdown text and the
// enabled state follow the profile without any message. Returns at once when there is no free-pack
// button.
void PopupPowerupInfo::refreshFreeButton() {
    if (!mFreeButton)
        return;
    const bool ready = loggedPlayer().getCollectPowerupCompleteCountdown() == 0;
    const int seconds = toInt(loggedPlayer().getCollectPowerupCompleteCountdownInSeconds());
    mFreeButton->setEnabled(ready);
    mFreeButton->setText(ready ? CTextMng::getInstance().getText(TextIDs::TID_GEN_FREE)
                               : CTextMng::convertSecondsToTimeString(seconds));
}

// Requires an entry whose amount field was created, which is the case only when the shop flag is
// off. The number is read from the profile at the time of the call.
void PopupPowerupInfo::showAmount(const std::string& sku) {
    mEntries[sku].amount->setText(std::to_string(loggedPlayer().getPowerupAmount(sku)));
}

void PopupPowerupInfo::collect() {
    // The list lies above the purchase lock, and the shop's page beneath it hands out the same pack.
    if (loggedPlayer().isFreePackRequested())
        return;
    // The pack given away is the first one in the order by value.
    const auto pack = rules<PowerupPackDefinitionMng>().getDefsSortByValue().at(0);
    const auto transaction = create<CTransaction>();
    transaction->productSku = transaction->productID = pack->getSku();
    // A pack with an amount of 3 gives "3:Free".
    transaction->productDetails = std::to_string(pack->getAmount()) + ":Free";
    // The pack's own price decides the currency: 0 is booked as coins, anything else as real
    // money.
    transaction->currency = pack->getPrice() == 0 ? CTransaction::CURRENCY_COINS : CTransaction::CURRENCY_REAL_MONEY;
    transaction->dollars = pack->getPrice();
    transaction->quantity = 1;
    transaction->type = CTransaction::TYPE_ITEM;
    // The request is recorded on the profile before it is sent, so whatever handles the message
    // already finds it there. The check at the top of this method then turns away further taps
    // while it is pending.
    loggedPlayer().setFreePackRequest(transaction);
    send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, {{"transaction", transaction}});
}

// Hears successful purchases of any kind, so it first looks for a pack item under the product's
// sku and does nothing if there is none. One icon flies for each sku in the pack, whatever its
// count.
void PopupPowerupInfo::onPurchase(const CPurchaseNotificationData& data) {
    if (!mFreeButton || !data.transaction())
        return;
    if (const auto variant = findDef<PowerupPackItemDefinition>(data.transaction()->productSku)) {
        for (const auto& [sku, count] : variant->getPowerups())
            flyIn(sku);
    }
}

void PopupPowerupInfo::flyIn(const std::string& sku) {
    const std::shared_ptr<Image> target = mEntries.get(sku).icon;
    if (!target)
        return;
    // The listed icon sits inside the content container, while the flying copy is a child of the
    // popup, so the target is converted to the popup's coordinates.
    const Point end = target->boundsIn(this).center();
    const double scale = target->scaleX();

    // The popup's child list keeps the copy alive; the raw pointer is valid until
    // removeFromParent.
    Image* icon = addChild(create<Image>(target->texture())).get();
    icon->setName(sku);
    icon->centerPivot();
    icon->setScale(0);
    icon->setAlpha(0);
    icon->setPosition(mFreeButton->position());

    AnimationClock& clock = Engine::current().clock();
    // Three tweens run one after another by means of delays: grow and fade in from 0 to 0.2 s,
    // travel until 1.0 s, then swell and fade out until 1.8 s. For a listed scale of 0.5 the copy
    // ends at 1.5. A change to one length shifts the delays of the later tweens, since they are
    // sums of the same constants.
    clock.tween(icon, ANIM_SCALE_LEN, Easing::IN_OUT).scaleTo(scale).fadeTo(1);
    clock.tween(icon, ANIM_TRANSLATION_LEN, Easing::IN).setDelay(ANIM_SCALE_LEN).moveTo(end.x, end.y);
    clock.tween(icon, ANIM_TRANSLATION_LEN, Easing::OUT)
        .setDelay(ANIM_SCALE_LEN + ANIM_TRANSLATION_LEN)
        .scaleTo(scale * LANDING_GROWTH)
        .fadeTo(0)
        .onComplete(icon->lifetime(), [this, icon, sku] {
            // The amount changes only now, so the number in the list steps up as the icon vanishes
            // into it.
            icon->removeFromParent();
            showAmount(sku);
        });
}

} // namespace vespry
