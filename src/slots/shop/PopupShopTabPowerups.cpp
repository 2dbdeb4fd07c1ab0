/*
 * Builds a row of power-up packs and the player's inventory, sells the packs, and keeps the free
 * pack's button in step with its countdown. Definitions, buttons and stickers are matched by
 * index, so they must keep the same order from the build until dispose. A press remembers its
 * button and sends a transaction; when the purchase is confirmed, the inventory starts its flight
 * from that button's cell. Level-ups, store prices and confirmed purchases lead back to
 * updatePackButtons, which works out the buttons' state afresh from the player's profile.
 */
#include "slots/shop/PopupShopTabPowerups.h"

#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/PowerupPackItemDefinition.h"
#include "slots/shop/FreeSticker.h"
#include "slots/shop/PopupShop.h"
#include "slots/shop/PowerupInventory.h"
#include "texts/common.h"
#include "texts/shop.h"

#include <cmath>
#include <cstdint>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using CResourceConstants::GROUP_POPUPS;

namespace {

constexpr char DISABLED_ASSET[] = "btn_disabled";

// The price alone decides this. A pack that costs money but has a free amount is not free: it gets
// a sticker but no countdown.
bool isFree(const PowerupPackDefinition& pack) {
    return pack.getPrice() == 0;
}

} // namespace

// The handlers can run before the build steps have finished, which is why those that need the
// inventory test mInventory first, and why the button updates go by the buttons made so far.
PopupShopTabPowerups::PopupShopTabPowerups() {
    setName(SlotsComponentName::POPUP_SHOP_POWERUPS);
    on(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, &PopupShopTabPowerups::onPurchase);
    on(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE, [this](const CPurchaseNotificationData& data) {
        applyPrices(data);
        updatePackButtons();
    });
    on(PROFILE_XP_LEVEL_UP, [this] { updatePackButtons(); });
    on(POWERUP_USE, [this] {
        if (mInventory)
            mInventory->refresh();
    });
    on(SHOP_HIGHLIGHT_FREE_POWERUP, [this] { onHighlight(); });
}

// Defined here, where PowerupInventory is a complete type. The header only declares that class,
// and the unique_ptr to it could not be destroyed there.
PopupShopTabPowerups::~PopupShopTabPowerups() = default;

// The steps must run in order. The first makes mComposer and the definitions that both others
// read, and the inventory step replaces the mComposerAux from which the packs are built.
void PopupShopTabPowerups::build(int step) {
    if (step == BUILD_STEP_INIT) {
        mComposer = std::make_unique<CLayoutComposer>("ShopPowerups", GROUP_POPUPS);
        mPackDefs = rules<PowerupPackDefinitionMng>().getDefsSortByValue();
        mPowerupDefs = rules<PowerupDefinitionMng>().getDefsSortBySKU();
    } else if (step == BUILD_STEP_CREATE_POWERUP_PACKS) {
        createPowerupPacks();
    } else if (step == BUILD_STEP_CREATE_INVENTORY) {
        createInventory();
    }
}

void PopupShopTabPowerups::createPowerupPacks() {
    mComposerAux = std::make_unique<CLayoutComposer>("ShopPowerupPack", GROUP_POPUPS);
    mComposerButtons = std::make_unique<CLayoutComposer>("ButtonLibrary", GROUP_POPUPS);
    const CLayoutArea row = mComposer->getArea("area_powerup");
    const CLayoutArea cell = mComposerAux->getArea("area_label");
    const int count = static_cast<int>(mPackDefs.size());

    const auto packs = addChild(create<Sprite>());
    packs->setName("powerup_packs");
    packs->setPosition(row.x, row.y);
    for (int index = 0; index < count; ++index) {
        // The first cell touches the left edge of the row and the last one the right edge, with
        // the free width shared between them. Four cells of 200 in a row of 920 leave gaps of 40
        // and stand at 0, 240, 480 and 720.
        const auto sprite = packs->addChild(createPack(*mPackDefs[index], index));
        // A lone pack has no neighbour to be spread against, so it stands in the middle.
        const double x = count > 1 ? index * ((row.width - count * cell.width) / (count - 1) + cell.width)
                                   : (row.width - cell.width) / 2;
        sprite->setPosition(x, (row.height - cell.height) / 2 + cell.y);
    }
    // Runs once all the cells are there, so that the free pack's button shows its countdown or its
    // collect text from the start.
    updatePackButtons();
    if (Config::BROWSER)
        addSecurePayment(*this, *mComposer);
}

std::shared_ptr<Sprite> PopupShopTabPowerups::createPack(const PowerupPackDefinition& pack, int index) {
    const CTextMng& texts = CTextMng::getInstance();
    const bool free = isFree(pack);
    const auto cell = create<Sprite>();
    cell->setName(pack.getSku());
    cell->addChild(mComposerAux->getTiledSprite("area_label"));
    cell->addChild(mComposerAux->getImage("powerup_pack", pack.getImage()));
    // The count leaves out the free ones, which the sticker names: a pack of 12 with 2 free shows
    // 10 here and "+2" on the sticker.
    cell->addChild(mComposerAux->getTextField("text_number_powerups",
                                              std::to_string(pack.getAmount() - pack.getFreeAmount()) + " " +
                                                  texts.getText(TextIDs::TID_VESPRY_SHOP_POWER_UP_PACK)));
    addPriceLabel(*cell, *mComposerAux, "text_costs", pack.getSku(),
                  free ? texts.getText(TextIDs::TID_GEN_FREE) : dollarPrice(pack.getPrice()));

    CButtonExtended& button = addBuyButton(
        *cell, *mComposerButtons, *mComposerAux, free ? "btn_common_free" : "btn_common_m",
        free ? "txt_btn_common_free" : "txt_btn_common", free ? "btn_common_free" : "btn_common", "btn_common");
    button.setDisabledState(CResourceMng::getInstance().getTexture(DISABLED_ASSET, GROUP_POPUPS));
    // The index is resolved at the press, so mPackDefs must not be reordered or refilled while the
    // cells are in use.
    button.setTrigger([this, index] { onBuyClick(index); });
    mPacksButtons.push_back(mSendingButtons.back());

    std::shared_ptr<FreeSticker> sticker;
    if (free || pack.getFreeAmount() > 0) {
        const std::string text = pack.getFreeAmount() > 0 ? "+" + std::to_string(pack.getFreeAmount()) + " " +
                                                                texts.getText(TextIDs::TID_GEN_FREE)
                                                          : texts.getText(TextIDs::TID_GEN_FREE);
        sticker = cell->addChild(create<FreeSticker>(*mComposerAux, text));
    }
    // Pushed even when null, so that mStickers stays aligned with mPackDefs and mPacksButtons.
    mStickers.push_back(sticker);
    return cell;
}

void PopupShopTabPowerups::createInventory() {
    mComposerAux = std::make_unique<CLayoutComposer>("ShopPowerupInventory", GROUP_POPUPS);
    mInventory = std::make_unique<PowerupInventory>(*this, *mComposer, *mComposerAux, mPowerupDefs);
    addChild(mComposer->getTextField("text_inventory",
                                     CTextMng::getInstance().getText(TextIDs::TID_VESPRY_SHOP_POWER_UP_INVENTORY)));
    mInfoButton = addChild(mComposer->getButton("btn_info"));
    mInfoButton->setTrigger([this] { send(OPEN_POWERUP_INFO); });
    mInfoButton->setTriggerSound(SlotsSoundList::FX_CLICK);
    // Listed with the buy buttons so that it too receives the send function and is disposed by
    // disposeTab.
    mSendingButtons.push_back(mInfoButton);
    // Has to stay last. The label and the info button were added to the tab after the flyers and
    // would otherwise cover them in flight.
    mInventory->raiseFlyers();
}

void PopupShopTabPowerups::requestPrices() {
    std::vector<std::string> skus;
    for (const auto& pack : mPackDefs)
        skus.push_back(pack->getSku());
    sendPriceRequest(skus);
}

void PopupShopTabPowerups::updateContent() {
    if (mInventory)
        mInventory->refresh();
    updatePackButtons();
}

// Enables every button first and then lets the countdown disable the free one. The other way
// round, the free pack could be pressed during its cooldown.
void PopupShopTabPowerups::updatePackButtons() {
    for (const auto& button : mPacksButtons)
        button->setEnabled(true);
    updateButtonCountdowns();
}

void PopupShopTabPowerups::updateButtonCountdowns() {
    // Bounded by the buttons and not by the definitions, which are loaded a build step earlier.
    // Until the packs are built the loop does nothing.
    for (int index = 0; index < static_cast<int>(mPacksButtons.size()); ++index) {
        if (isFree(*mPackDefs[index]))
            updateFreeCollectButton(index);
    }
}

// Without a player profile the button keeps the state and text it had. Otherwise the text, the
// enabled state and the sticker all follow from the one ready flag.
void PopupShopTabPowerups::updateFreeCollectButton(int index) {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    if (!player)
        return;
    CButtonExtended& button = *mPacksButtons[index];
    const bool ready = player->getCollectPowerupCompleteCountdown() <= 0;
    if (ready) {
        button.setText(CTextMng::getInstance().getText(TextIDs::TID_VESPRY_SHOP_GET_TITLE));
    } else {
        // Fractions are cut off, not rounded: 3725.9 seconds are shown as 3725. During the last
        // second the text can therefore read zero while the button is still disabled.
        const auto seconds =
            static_cast<std::int64_t>(std::trunc(player->getCollectPowerupCompleteCountdownInSeconds()));
        button.setText(CTextMng::convertSecondsToTimeString(seconds, CTextMng::TIME_FORMAT_HH_MM_SS));
    }
    button.setEnabled(ready);
    if (mStickers[index])
        mStickers[index]->setVisible(ready);
}

// Sends the purchase of one pack. Without a player profile neither the check for a pending free
// pack nor the note of the request applies, and the transaction is sent all the same.
void PopupShopTabPowerups::onBuyClick(int index) {
    const PowerupPackDefinition& pack = *mPackDefs.at(index);
    ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    // The shop lies above the purchase lock, so a second press would queue a second free pack in one cooldown.
    if (isFree(pack) && player && player->isFreePackRequested())
        return;
    mBoughtPackButton = mPacksButtons.at(index);

    const auto transaction = create<CTransaction>();
    transaction->productSku = transaction->productID = pack.getSku();
    // The whole amount, free ones included, and the price as the label shows it: 12 power-ups at
    // $4.99 give "12:$4.99".
    transaction->productDetails = std::to_string(pack.getAmount()) + ":" + priceText(pack.getSku());
    transaction->currency = isFree(pack) ? CTransaction::CURRENCY_COINS : CTransaction::CURRENCY_REAL_MONEY;
    transaction->dollars = pack.getPrice();
    transaction->quantity = 1;
    transaction->type = CTransaction::TYPE_ITEM;
    // Noted before the transaction goes out, so that the player already carries the request if an
    // answer or another press follows at once.
    if (isFree(pack) && player)
        player->setFreePackRequest(transaction);
    sendPurchase(transaction);
}

// The confirmed transaction carries two keys: productSku must name the variant with the power-ups
// that were won, while flightStart compares productID with the packs' skus. If productSku names no
// variant, there is no flight and no HUD update.
void PopupShopTabPowerups::onPurchase(const CPurchaseNotificationData& data) {
    const auto& transaction = data.transaction();
    if (!transaction || !isShown(PopupShop::TAB_POWERUPS))
        return;
    const auto variant = findDef<PowerupPackItemDefinition>(transaction->productSku);
    if (!variant)
        return;
    updatePackButtons();
    if (mInventory)
        mInventory->fly(*variant, flightStart(*transaction), *this);
    send(UPDATE_HUD, {{"useAnimations", true}});
}

Point PopupShopTabPowerups::flightStart(const CTransaction& transaction) const {
    const CButtonExtended* origin = mBoughtPackButton.get();
    // A pack bought elsewhere, as in the power-up list over the shop, flies from its own cell.
    for (std::size_t index = 0; !origin && index < mPackDefs.size(); ++index) {
        if (mPackDefs[index]->getSku() == transaction.productID)
            origin = mPacksButtons[index].get();
    }
    // The button's parent is the pack's cell, whose bounds give the start. With no button found,
    // or one that has been taken out of its cell, the middle of the tab serves instead.
    if (!origin || !origin->parent())
        return localBounds().center();
    return origin->parent()->boundsIn(*this).center();
}

// Enlarges the free pack's button, and only while the tab shows. The scale is set and not
// multiplied, so a repeated highlight leaves it at HIGHLIGHT_SCALE.
void PopupShopTabPowerups::onHighlight() {
    if (!isShown(PopupShop::TAB_POWERUPS))
        return;
    for (std::size_t index = 0; index < mPackDefs.size(); ++index) {
        if (isFree(*mPackDefs[index]))
            mPacksButtons[index]->setScale(HIGHLIGHT_SCALE);
    }
}

// The inventory goes first, so that its tweens are stopped before the sprites and layouts they
// belong to are disposed. It is not reset: a late flight callback can still read from it that it
// has been disposed.
void PopupShopTabPowerups::dispose() {
    if (mInventory)
        mInventory->dispose();
    disposeTab({mComposer.get(), mComposerAux.get(), mComposerButtons.get()});
    mPacksButtons.clear();
    mPackDefs.clear();
    mStickers.clear();
    mBoughtPackButton.reset();
    mInfoButton.reset();
    PopupShopTab::dispose();
}

} // namespace vespry
