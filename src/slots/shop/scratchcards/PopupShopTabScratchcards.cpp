/*
 * Sells packs of scratch cards and lets the player scratch the paid cards they own on the same
 * page. It is built in steps that lean on one another: the rules, then the packs, then the card
 * with its main button. That button activates a card, clears it or moves to the next, according to
 * mAction. update() notices when the card has been cleared and advances the player's index, while
 * mAmountDirty marks that the amount and the main button have to be brought up to date by
 * updateAmount().
 */
#include "slots/shop/scratchcards/PopupShopTabScratchcards.h"

#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/popup/CTabbedPopup.h"
#include "core/purchases/CProductDetails.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/ScratchCardDefinitionMng.h"
#include "slots/rules/ScratchCardSaleDefinitionMng.h"
#include "slots/shop/FreeSticker.h"
#include "slots/shop/scratchcards/ScratchCard.h"
#include "texts/common.h"
#include "texts/shop.h"

#include <cmath>
#include <stdexcept>

namespace vespry {

using namespace CNotificationTask;
using namespace TextIDs;

namespace {

constexpr auto& PAID_CARD = ScratchCardDefinition::CARD_SKU_PAID;
constexpr int PRICE_FONT_SIZE = 14;
constexpr char BUTTON_DISABLED[] = "btn_disabled";

std::string text(int id) {
    return CTextMng::getInstance().getText(id);
}

} // namespace

PopupShopTabScratchcards::PopupShopTabScratchcards() {
    setName(SlotsComponentName::POPUP_SHOP_SCRATCHCARDS);
    // A purchase only marks the amount as out of date; the prices go straight into the packs'
    // labels.
    on(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, &PopupShopTabScratchcards::onPurchase);
    on(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE, &PopupShopTabScratchcards::onPrices);
}

std::string PopupShopTabScratchcards::getName() const {
    return SlotsComponentName::POPUP_SHOP_SCRATCHCARDS;
}

// Throws instead of returning null, so the rest of the tab can use the result unchecked.
ProfilePlayer& PopupShopTabScratchcards::profile() const {
    ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    if (!player)
        throw std::logic_error("The scratch-card tab needs the player's profile");
    return *player;
}

// The steps have to run in the order of these cases. The packs need the composer and the
// definitions from the first step, and the card needs the button composer that the packs' step
// makes. An unknown step throws.
void PopupShopTabScratchcards::build(int step) {
    switch (step) {
    case BUILD_STEP_INIT:
        buildInit();
        break;
    case BUILD_STEP_CREATE_SCRATCH_PACKS:
        buildPacks();
        break;
    case BUILD_STEP_CREATE_SCRATCH_CARD:
        buildCard();
        break;
    default:
        throw std::out_of_range("No build step " + std::to_string(step));
    }
}

void PopupShopTabScratchcards::buildInit() {
    mComposer = std::make_unique<CLayoutComposer>("ShopScratchcards", CResourceConstants::GROUP_POPUPS);
    mScratchcardDefMng = &rules<ScratchCardDefinitionMng>();
    mScratchcardPackDefMng = &rules<ScratchCardSaleDefinitionMng>();
    mScratchcardDef = mScratchcardDefMng->getDefBySku(PAID_CARD);
    // This order fixes each pack's index, which places it in the grid and links it to its button
    // and its sale.
    mPackDefs = mScratchcardPackDefMng->getDefsSortByValue();
    // Called just for its check: a missing profile stops the build here, before anything is added
    // to the tab.
    profile();
}

void PopupShopTabScratchcards::buildPacks() {
    mComposerAux = std::make_unique<CLayoutComposer>("ShopScratchcardPack", CResourceConstants::GROUP_POPUPS);
    mComposerButtons = std::make_unique<CLayoutComposer>("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    const CLayoutArea grid = mComposer->getArea("scrachcard_bg");
    const auto container = addChild(create<Sprite>());
    container->setName("scratchcard_packs");
    container->setPosition(grid.x, grid.y);
    for (int index = 0; index < static_cast<int>(mPackDefs.size()); ++index) {
        const auto pack = container->addChild(makePack(*mPackDefs[index], index));
        // With the pivot in the middle, the position below is that of the pack's centre.
        pack->setPivot(std::trunc(pack->width() / 2), std::trunc(pack->height() / 2));
        // Packs fill two columns row by row, each centred in a quarter of the area. In an area of
        // 400 by 300, index 3 gives x 100 + 200 * 1 = 300 and y 75 + 150 * 1 = 225. The row relies
        // on the whole-number division of the index, and the area has room for two rows.
        pack->setPosition(grid.width / 4.0 + grid.width / 2.0 * (index % 2),
                          grid.height / 4.0 + grid.height / 2.0 * (index / 2));
    }
    if (Config::BROWSER) {
        addChild(mComposer->getImage("payments"));
        addChild(mComposer->getImage("icon_lock"));
        addChild(mComposer->getTextField("text_payment", text(TID_VESPRY_SHOP_SECURE_PAYMENT_TITLE)));
    }
}

std::shared_ptr<Sprite> PopupShopTabScratchcards::makePack(const ScratchCardSaleDefinition& sale, int index) {
    CLayoutComposer& layout = *mComposerAux;
    auto pack = create<Sprite>();
    pack->setName("scratchcard_pack_" + std::to_string(index));
    pack->addChild(layout.getTiledSprite("area_label"));
    pack->addChild(layout.getImage("scrachcard_pack", sale.getAssetId()));
    pack->addChild(layout.getTextField("text_number_scrachcards", std::to_string(sale.getAmount()) + " " +
                                                                      SlotsStringUtils::getText(sale.getName())));

    const auto price = pack->addChild(layout.getTextField(
        "text_costs",
        sale.getDollars() == 0 ? text(TID_GEN_FREE) : "$" + PKStringUtils::priceFormat(sale.getDollars())));
    price->setFontName(CResourceMng::getInstance().getFont(ResourceConstants::FONT_HELVETICA, PRICE_FONT_SIZE));
    price->setFontSize(PRICE_FONT_SIZE);
    // Kept by sku so that onPrices() can replace the text with the store's price, and onBuyClick()
    // can send along whatever price is on show.
    mPriceLabels[sale.getSku()] = price;

    const bool free = sale.getAmount() <= 0;
    const auto button = free ? mComposerButtons->getButton("btn_common_free", "txt_btn_common_free", "btn_common_free")
                             : mComposerButtons->getButton("btn_common_m", "txt_btn_common", "btn_common");
    layout.applyTransformationsByName(*button, "btn_common");
    button->setDisabledState(CResourceMng::getInstance().getTexture(BUTTON_DISABLED, CResourceConstants::GROUP_POPUPS));
    button->setText(text(TID_GEN_BUTTON_BUY));
    // The trigger holds the index, not the sale, so mPackDefs must keep its order for as long as
    // the buttons can be pressed.
    button->setTrigger([this, index] { onBuyClick(index); });
    button->setTriggerSound(SlotsSoundList::FX_CLICK);
    pack->addChild(button);
    // Buttons are added in the order of the packs, so the same index finds a sale and its button.
    mPacksButtons.push_back(button);

    if (free)
        pack->addChild(create<FreeSticker>(layout, text(TID_GEN_FREE)));
    return pack;
}

void PopupShopTabScratchcards::buildCard() {
    mMainScratchcardComposer = std::make_unique<CLayoutComposer>("ShopScratchcards", CResourceConstants::GROUP_POPUPS);
    mScratchAreaComposer = std::make_shared<CLayoutComposer>("LayoutScratchcardArea", CResourceConstants::GROUP_POPUPS);
    addChild(mMainScratchcardComposer->getImage("area_ticket"));
    mScratchcard = create<ScratchCard>();
    mScratchcard->build(*mMainScratchcardComposer, mScratchAreaComposer);
    // The card on show when the tab is built and its first successor are the same card of the sequence: the index
    // moves on only when a card has been played.
    generateCard();
    addChild(mScratchcard);

    const int pending = profile().getScratchcardPending(PAID_CARD);
    addChild(mComposer->getTiledSprite("area_scrachcard_value", "area_bg"));
    addChild(mComposer->getImage("icon_scrachcard_1"));
    mAmountTextField = addChild(mComposer->getTextField("txt_scrachcard_value", std::to_string(pending)));
    mNoScratchcardsAvailableTextField =
        addChild(mComposer->getTextField("text_buy_more", text(TID_GEN_SCRATCHCARD_NON_AVAILABLE)));

    // The larger button is used only where the library has a text area for it; otherwise the
    // smaller element takes its place with the same skin.
    const std::string element = mComposerButtons->areaExist("txt_btn_common_xl") ? "btn_common_xl" : "btn_common_l";
    mActivateButton = mComposerButtons->getButton(element, "txt_" + element, "btn_large");
    mComposer->applyTransformationsByName(*mActivateButton, "btn_large");
    mActivateButton->setTrigger([this] { onMainButton(); });
    setAction(Action::ACTIVATE, TID_GEN_SCRATCHCARD_ACTIVATE_BUTTON);
    mActivateButton->setEnabled(pending > 0);
    addChild(mActivateButton);
    // Brings the button, the notice and the card in line with the amount owned. It comes last
    // because it touches all of them, and with no delay running the 0 takes nothing off.
    updateAmount(0);
}

// Only reads the player's index, so calling it again before a card has been played gives the same
// reward. The index is wrapped to the sequence's length: with 5 rewards, index 7 takes the third.
void PopupShopTabScratchcards::generateCard() {
    const auto& sequence = mScratchcardDef->getRewardSequence();
    const int index = wrapIndex(profile().getScratchcardRewardIndex(PAID_CARD), static_cast<int>(sequence.size()));
    mScratchcard->generateNewCard(mScratchcardDef, sequence.at(index));
}

// The checks allow a call before the card is built, but it reaches only the parts that exist by
// then. The parts get mSendFunction, because the argument has been moved from.
void PopupShopTabScratchcards::setSendFunction(SendFunction send) {
    SubNotifyReceiver::setSendFunction(std::move(send));
    if (mActivateButton)
        mActivateButton->setSendFunction(mSendFunction);
    if (mScratchcard)
        mScratchcard->setSendFunction(mSendFunction);
    for (const auto& button : mPacksButtons)
        button->setSendFunction(mSendFunction);
}

// Asks for all packs at once, so the definitions must be loaded first. The answer comes to
// onPrices().
void PopupShopTabScratchcards::requestPrices() {
    std::vector<std::string> skus;
    for (const auto& pack : mPackDefs)
        skus.push_back(pack->getSku());
    const auto request = pooled<CPurchaseNotificationData>();
    request->productSkuList = skus;
    send(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST, request);
}

void PopupShopTabScratchcards::onBuyClick(int index) {
    const auto& sale = mPackDefs.at(index);
    // Using at() makes an index outside the packs throw before any request is made.
    mBoughtPackButton = mPacksButtons.at(index);
    const auto transaction = create<CTransaction>();
    transaction->productSku = sale->getSku();
    transaction->productID = sale->getSku();
    // Amount and shown price joined by a colon, such as "5:$4.99". The price is read from the
    // label, so it is the localized one once that has arrived.
    transaction->productDetails = std::to_string(sale->getAmount()) + ":" + mPriceLabels.at(sale->getSku())->text();
    // A sale at zero dollars goes through as a coin purchase, any other as real money.
    transaction->currency = sale->getDollars() == 0 ? CTransaction::CURRENCY_COINS : CTransaction::CURRENCY_REAL_MONEY;
    transaction->dollars = sale->getDollars();
    transaction->quantity = 1;
    transaction->type = CTransaction::TYPE_ITEM;
    const auto request = pooled<CPurchaseNotificationData>();
    request->transaction = transaction;
    send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, request);
}

// Acts only while the shop shows this tab, and only for a product that is one of the scratch-card
// packs. Purchases made elsewhere are picked up by update(), which compares the amounts.
void PopupShopTabScratchcards::onPurchase(const CPurchaseNotificationData& data) {
    const auto transaction = data.transaction();
    if (!transaction || !mShopPopupRef || mShopPopupRef->getActiveTab() != ShopTab::SCRATCHCARDS)
        return;
    if (mScratchcardPackDefMng && mScratchcardPackDefMng->getDefBySku(transaction->productSku))
        mAmountDirty = true;
}

void PopupShopTabScratchcards::onPrices(const CPurchaseNotificationData& data) {
    for (const auto& details : data.productDetailList()) {
        if (!details)
            continue;
        // A product that has no pack here is skipped, as the answer may name others.
        if (const auto label = mPriceLabels.find(details->productSku); label != mPriceLabels.end())
            label->second->setText(details->localizedPrice);
    }
    mAmountDirty = true;
}

// Sets the action together with its label. updateAmount() can later change the text alone, so
// mAction, not the label, tells what a press does.
void PopupShopTabScratchcards::setAction(Action action, int label) {
    mAction = action;
    mActivateButton->setText(text(label));
}

void PopupShopTabScratchcards::onMainButton() {
    switch (mAction) {
    case Action::ACTIVATE:
        return onActivate();
    case Action::AUTO:
        return onAutoScratchCard();
    case Action::NEXT:
        return onNextCard();
    }
}

// Makes no new card: the one generated when the tab was built has been on show and now becomes
// playable.
void PopupShopTabScratchcards::onActivate() {
    mScratchcard->enable();
    mCurrentCardCleared = false;
    setAction(Action::AUTO, TID_GEN_SCRATCHCARD_AUTO_BUTTON);
}

// The index isn't advanced here. The next update() sees the card change to cleared and does it, in
// the same way as for a card scratched by hand.
void PopupShopTabScratchcards::onAutoScratchCard() {
    mScratchcard->clearAll();
    setAction(Action::NEXT, TID_GEN_BUTTON_NEXT);
}

void PopupShopTabScratchcards::onNextCard() {
    mScratchcard->enable();
    // Without this reset, update() would take the new card's clearing as handled already, and
    // neither the amount nor the button would follow.
    mCurrentCardCleared = false;
    // By now update() has moved the index on for the card just played, so this draws its
    // successor.
    generateCard();
    setAction(Action::AUTO, TID_GEN_SCRATCHCARD_AUTO_BUTTON);
}

void PopupShopTabScratchcards::update(int dt) {
    // Read before the card's own update, so that the change to cleared is seen in exactly one
    // update and the index moves by one per card.
    const bool wasCleared = mScratchcard->getAllCleared();
    mScratchcard->update(dt);
    // The server moves on by one card for each consume request, which has just gone out.
    if (!wasCleared && mScratchcard->getAllCleared())
        profile().advanceScratchcardRewardIndex(PAID_CARD);
    // mCurrentCardCleared lets this run once per card, although the card stays cleared until the
    // next one is generated.
    if (mScratchcard->getAllCleared() && !mCurrentCardCleared) {
        mCurrentCardCleared = true;
        setAction(Action::NEXT, TID_GEN_BUTTON_NEXT);
        mAmountDirty = true;
        mNextButtonActivateDelay = BUTTON_NEXT_DELAY_MS;
    }
    // Cards bought while the shop was closed or on another tab come without a word to this page.
    if (profile().getScratchcardPending(PAID_CARD) != mAmountShown)
        mAmountDirty = true;
    if (mAmountDirty)
        updateAmount(dt);
}

void PopupShopTabScratchcards::updateAmount(int dt) {
    const int pending = profile().getScratchcardPending(PAID_CARD);
    // Noted even if the delay below ends the call early, so the comparison in update() is already
    // settled and the new amount shows at once.
    mAmountShown = pending;
    mAmountTextField->setText(std::to_string(pending));
    if (mNextButtonActivateDelay > 0) {
        mNextButtonActivateDelay -= dt;
        // While the delay runs, the button stays disabled and the early return leaves mAmountDirty
        // set, which brings update() back here to count on. A delay of 100 with updates of 40
        // leaves 60, then 20, and the third call goes through.
        if (mNextButtonActivateDelay > 0) {
            mActivateButton->setEnabled(false);
            return;
        }
    }
    if (pending > 0) {
        // An earlier call with no cards left may have hidden the button, so it is shown again
        // here.
        mActivateButton->setVisible(true);
        // A card being scratched keeps the label of the Auto that its press would be.
        mActivateButton->setText(
            text(mAction == Action::AUTO ? TID_GEN_SCRATCHCARD_AUTO_BUTTON : TID_GEN_SCRATCHCARD_ACTIVATE_BUTTON));
        // The notice and the button take turns: one is shown exactly when the other is hidden.
        mNoScratchcardsAvailableTextField->setVisible(false);
    } else {
        mActivateButton->setVisible(false);
        // With no card left to play, the one on show must not take any more scratching.
        mScratchcard->disable();
        setAction(Action::ACTIVATE, TID_VESPRY_BUY_MORE);
        mNoScratchcardsAvailableTextField->setVisible(true);
    }
    // Ends the disabled state that the delay set. The flag is cleared only here, once the whole
    // state has been applied.
    mActivateButton->setEnabled(true);
    mAmountDirty = false;
}

void PopupShopTabScratchcards::dispose() {
    // Which also stops the stickers' pulses.
    Sprite::dispose();
    for (CLayoutComposer* composer :
         {mComposer.get(), mComposerAux.get(), mComposerButtons.get(), mMainScratchcardComposer.get()}) {
        // Composers that a build step hasn't made yet are null, so a tab that was only partly
        // built can be disposed of too.
        if (composer)
            composer->dispose();
    }
    if (mScratchAreaComposer)
        mScratchAreaComposer->dispose();
    // Emptying the lists lets go of the buttons and labels, and a price that came in after this
    // would find no label to write to.
    mPackDefs.clear();
    mPacksButtons.clear();
    mPriceLabels.clear();
}

} // namespace vespry
