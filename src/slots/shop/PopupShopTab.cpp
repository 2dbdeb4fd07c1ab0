/*
 * Gives the shop's tabs their common parts: price labels, buy buttons, and the requests to the
 * purchase service. Labels are registered under a key when a cell is built, and when product
 * details arrive applyPrices finds them by product sku and replaces their text. Buy buttons are
 * remembered so that they can pass on notifications through the same send function as the tab.
 * disposeTab ends all of this and forgets the popup.
 */
#include "slots/shop/PopupShopTab.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CProductDetails.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/text/TextField.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/shop/PopupShop.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace vespry {

using namespace CNotificationTask;

namespace {

constexpr int PRICE_FONT_SIZE = 14;

} // namespace

// Reaches the buttons that already exist; addBuyButton takes care of later ones, so the tab may be
// built before or after this call. The buttons are served first because the function is moved away
// in the last line.
void PopupShopTab::setSendFunction(SendFunction send) {
    for (const auto& button : mSendingButtons)
        button->setSendFunction(send);
    SubNotifyReceiver::setSendFunction(std::move(send));
}

// The dollar sign is fixed here, unlike the localized price that applyPrices puts in.
std::string PopupShopTab::dollarPrice(double dollars) {
    return "$" + PKStringUtils::priceFormat(dollars);
}

// False as well before the popup is set and after disposeTab.
bool PopupShopTab::isShown(int tab) const {
    return mShopPopupRef && mShopPopupRef->getActiveTab() == tab;
}

// Only asks: the answer has to be handed to applyPrices.
void PopupShopTab::sendPriceRequest(const std::vector<std::string>& skus) {
    const auto request = pooled<CPurchaseNotificationData>();
    request->productSkuList = skus;
    send(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST, request);
}

void PopupShopTab::applyPrices(const CPurchaseNotificationData& data) {
    for (const auto& details : data.productDetailList()) {
        // Empty entries and products without a label here are passed over. A label whose product
        // is missing from the answer keeps the text it had.
        if (!details)
            continue;
        const auto label = mPriceLabels.find(details->productSku);
        if (label != mPriceLabels.end())
            label->second->setText(details->localizedPrice);
    }
}

TextField& PopupShopTab::addPriceLabel(Sprite& cell, CLayoutComposer& composer, const std::string& element,
                                       const std::string& key, const std::string& text) {
    const auto label = cell.addChild(composer.getTextField(element, text));
    label->setFontName(CResourceMng::getInstance().getFont(ResourceConstants::FONT_HELVETICA, PRICE_FONT_SIZE));
    label->setFontSize(PRICE_FONT_SIZE);
    // The key must be the product sku for applyPrices to find the label, and unique within the
    // tab, since a second label under the same key takes the first one's place.
    mPriceLabels[key] = label;
    return *label;
}

// An unknown key gives an empty string.
std::string PopupShopTab::priceText(const std::string& key) const {
    const auto label = mPriceLabels.find(key);
    return label == mPriceLabels.end() ? "" : label->second->text();
}

CButtonExtended& PopupShopTab::addBuyButton(Sprite& cell, CLayoutComposer& library, CLayoutComposer& cellLayout,
                                            const std::string& element, const std::string& label,
                                            const std::string& asset, const std::string& place) {
    const auto button = cell.addChild(library.getButton(element, label, asset));
    // The button comes from the shared library layout, but its place comes from the cell's layout.
    cellLayout.applyTransformationsByName(*button, place);
    // Replaces the text given by the label argument, so every button made here reads as the buy
    // text.
    button->setText(CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_BUY));
    button->setTriggerSound(SlotsSoundList::FX_CLICK);
    // Without a function yet, the button gets one when setSendFunction is called.
    if (mSendFunction)
        button->setSendFunction(mSendFunction);
    mSendingButtons.push_back(button);
    return *button;
}

void PopupShopTab::sendPurchase(const std::shared_ptr<CTransaction>& transaction) {
    const auto request = pooled<CPurchaseNotificationData>();
    request->transaction = transaction;
    send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, request);
}

void PopupShopTab::addSecurePayment(Sprite& page, CLayoutComposer& layout) {
    page.addChild(layout.getImage("payments"));
    page.addChild(layout.getImage("icon_lock"));
    page.addChild(layout.getTextField("text_payment",
                                      CTextMng::getInstance().getText(TextIDs::TID_VESPRY_SHOP_SECURE_PAYMENT_TITLE)));
}

// Null composers are allowed, so a tab that was only partly built can pass all of its own.
void PopupShopTab::disposeTab(std::initializer_list<CLayoutComposer*> composers) {
    for (CLayoutComposer* composer : composers) {
        if (composer)
            composer->dispose();
    }
    for (const auto& button : mSendingButtons)
        button->dispose();
    for (const auto& [sku, label] : mPriceLabels)
        label->dispose();
    // Emptied so that later prices or a new send function do not reach disposed objects.
    mSendingButtons.clear();
    mPriceLabels.clear();
    mShopPopupRef = nullptr;
}

} // namespace vespry
