/*
 * Lays the coin packages out as cells in a grid and turns a press on a cell's button into a
 * purchase transaction. The first build step makes the layouts and the package list and the second
 * builds the cells from them, so they must run in that order. The package's sku ties the parts
 * together: a store answer finds its price label by it, and a confirmed purchase finds the button
 * from which the coins fly. The package list also decides which prices are requested, so
 * requestPrices has no skus to send before the first step or after dispose.
 */
#include "slots/shop/PopupShopTabCoins.h"

#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/CoinDefinitionMng.h"
#include "slots/shop/PopupShop.h"
#include "texts/common.h"
#include "texts/shop.h"

#include <algorithm>
#include <cmath>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using CResourceConstants::GROUP_POPUPS;

namespace {

// Added to a sku to make the key of the struck-out price, so that a discounted package can keep
// two labels in mPriceLabels, where each key holds one.
constexpr char PREVIOUS_PRICE_SUFFIX[] = "_prev";

} // namespace

// The handlers are registered before any cell exists. A purchase confirmed that early finds
// mBuyButtons empty and starts no effect.
PopupShopTabCoins::PopupShopTabCoins() {
    setName(SlotsComponentName::POPUP_SHOP_COINS);
    on(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, &PopupShopTabCoins::onPurchase);
    on(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE,
       [this](const CPurchaseNotificationData& data) { applyPrices(data); });
}

void PopupShopTabCoins::build(int step) {
    if (step == BUILD_STEP_INIT) {
        mComposer = std::make_unique<CLayoutComposer>("ShopCoins", GROUP_POPUPS);
        mItemComposer = std::make_unique<CLayoutComposer>("ShopCoinsItem", GROUP_POPUPS);
        mButtonsComposer = std::make_unique<CLayoutComposer>("ButtonLibrary", GROUP_POPUPS);
        takePackages();
    } else if (step == BUILD_STEP_CREATE_ITEMS) {
        createItems();
    }
}

// Cuts the list at the first package that costs HIDDEN_FROM_DOLLARS or more and drops everything
// after it, so the result depends on the sort order. A package at 99.99 stays and one at 100 goes.
// If none is that dear, the range to erase is empty and the list stays whole.
void PopupShopTabCoins::takePackages() {
    mPackages = rules<CoinDefinitionMng>().getDefsSortByValue();
    if (Config::BROWSER)
        return;
    const auto expensive = std::ranges::find_if(
        mPackages, [](const auto& package) { return package->getDollars() >= HIDDEN_FROM_DOLLARS; });
    mPackages.erase(expensive, mPackages.end());
}

void PopupShopTabCoins::createItems() {
    const CLayoutArea area = mComposer->getArea("area_bg");
    const CLayoutArea item = mItemComposer->getArea("area_label");
    mItemsContainer = addChild(create<Sprite>());
    mItemsContainer->setName("coin_packages");
    mItemsContainer->setPosition(area.x, area.y);

    const int count = static_cast<int>(mPackages.size());
    // Rounded up, so that a part-filled row gets its full height: 7 packages give ceil(7 / 3) = 3
    // rows.
    const double rows = std::ceil(count / static_cast<double>(NUM_COLUMNS));
    // The free width is shared among one gap more than there are columns: an area of 1000 with
    // cells of 200 gives (1000 - 600) / 4 = 100. With no packages rows is 0, but the divisor for
    // gapY is still 1.
    const double gapX = (area.width - NUM_COLUMNS * item.width) / (NUM_COLUMNS + 1.0);
    const double gapY = (area.height - rows * item.height) / (rows + 1);
    // As the rules have it, a row's start is divided by its item count, so a short row is not centred.
    const auto rowStart = [&](int row) {
        // Row 0 counts as full even when it holds fewer packages. A later row counts what is left:
        // with 7 packages, row 2 has min(3, 7 - 6) = 1.
        const int items = row == 0 ? NUM_COLUMNS : std::min(NUM_COLUMNS, count - row * NUM_COLUMNS);
        return (area.width - NUM_COLUMNS * gapX - items * item.width) / items;
    };

    std::vector<std::shared_ptr<Sprite>> bestValues;
    for (int index = 0; index < count; ++index) {
        const int row = index / NUM_COLUMNS;
        const int column = index % NUM_COLUMNS;
        const auto sprite = mItemsContainer->addChild(createItem(*mPackages[index]));
        sprite->setPosition(rowStart(row) + column * (gapX + item.width), gapY + row * (gapY + item.height));
        if (mPackages[index]->getValue())
            bestValues.push_back(sprite);
    }
    // Raised only after the loop, because a cell added later would lie above one raised during it.
    for (const auto& sprite : bestValues)
        mItemsContainer->moveToTop(sprite);

    if (Config::BROWSER)
        addSecurePayment(*this, *mComposer);
}

std::shared_ptr<Sprite> PopupShopTabCoins::createItem(const CoinDefinition& package) {
    const CTextMng& texts = CTextMng::getInstance();
    const auto item = create<Sprite>();
    item->setName(package.getSku());
    item->addChild(mItemComposer->getTiledSprite("area_label"));
    item->addChild(mItemComposer->getImage("icon_coins", package.getAssetId()));
    item->addChild(mItemComposer->getTextField("text_value", PKStringUtils::numberFormat(package.getCoins())));
    if (package.getFreeCoins() > 0) {
        const std::string free =
            "+" + PKStringUtils::numberFormat(package.getFreeCoins()) + " " + texts.getText(TextIDs::TID_GEN_FREE);
        item->addChild(mItemComposer->getTextField("text_value_free", free));
    }

    const bool browser = Config::BROWSER;
    CButtonExtended& button =
        addBuyButton(*item, *mButtonsComposer, *mItemComposer, browser ? "btn_common_xl" : "btn_common_l",
                     browser ? "txt_btn_common_xl" : "txt_btn_common_l", "btn_large", "btn_common_l");
    // The trigger keeps its own copy of the sku and looks the definition up at the press, so it
    // does not depend on mPackages still holding the package. If the sku is no longer defined, the
    // press does nothing.
    button.setTrigger([this, sku = package.getSku()] {
        if (const auto bought = findDef<CoinDefinition>(sku))
            buy(*bought);
    });
    // addBuyButton has just appended its button to mSendingButtons, so back() is this cell's
    // button. Nothing that adds another sending button may come between the two.
    mBuyButtons[package.getSku()] = mSendingButtons.back();

    addPrice(*item, package);
    addFlag(*item, package);
    return item;
}

// The current price is kept under the plain sku in both layouts, which is where applyPrices and
// priceText look for it. requestPrices sends plain skus only, so the old price is not among those
// asked for.
void PopupShopTabCoins::addPrice(Sprite& item, const CoinDefinition& package) {
    const std::string& sku = package.getSku();
    if (package.getDiscountPercent() <= 0) {
        addPriceLabel(item, *mItemComposer, "text_costs", sku, dollarPrice(package.getDollars()));
        return;
    }
    addPriceLabel(item, *mItemComposer, "text_costs_02_new", sku, dollarPrice(package.getDollars()));
    addPriceLabel(item, *mItemComposer, "text_costs_02_old", sku + PREVIOUS_PRICE_SUFFIX,
                  dollarPrice(package.getOldPrice()));
    item.addChild(mItemComposer->getImage("cross_out_line"));
}

// A cell has one flag at most, and a discount takes precedence over the package's own value text.
// With neither, the cell stays without a flag.
void PopupShopTabCoins::addFlag(Sprite& item, const CoinDefinition& package) {
    std::string text;
    if (package.getDiscountPercent() > 0)
        text = CTextMng::getInstance().getText(TextIDs::TID_VESPRY_SHOP_DISCOUNT_TITLE, package.getDiscountPercent());
    else if (package.getValue())
        text = SlotsStringUtils::getText(package.getValueText());
    else
        return;
    item.addChild(mItemComposer->getImage("icon_best_value", "icon_best_value_free", GROUP_POPUPS));
    item.addChild(mItemComposer->getTextField("text_best_value", text));
}

void PopupShopTabCoins::requestPrices() {
    std::vector<std::string> skus;
    for (const auto& package : mPackages)
        skus.push_back(package->getSku());
    sendPriceRequest(skus);
}

void PopupShopTabCoins::buy(const CoinDefinition& package) {
    const auto transaction = create<CTransaction>();
    transaction->productSku = transaction->productID = package.getSku();
    // Joins the coins, the free coins and the price as the label shows it: 1000 coins with 200
    // free at $4.99 give "1000+200:$4.99". The price part may be the store's text, while dollars
    // below comes from the definition.
    transaction->productDetails = numberToText(package.getCoins()) + "+" + numberToText(package.getFreeCoins()) + ":" +
                                  priceText(package.getSku());
    transaction->currency = CTransaction::CURRENCY_REAL_MONEY;
    transaction->dollars = package.getDollars();
    transaction->quantity = 1;
    transaction->coinsOffset = package.getCoins() + package.getFreeCoins();
    sendPurchase(transaction);
}

// Needs the tab to be shown and the sku to belong to one of its cells, so a confirmed purchase of
// some other product is passed over here.
void PopupShopTabCoins::onPurchase(const CPurchaseNotificationData& data) {
    if (!isShown(PopupShop::TAB_COINS) || !data.transaction())
        return;
    const auto button = mBuyButtons.find(data.transaction()->productSku);
    if (button == mBuyButtons.end())
        return;
    const auto flight = pooled<EffectNotificationData>();
    flight->type = SlotsEffectsList::PS_WINNER;
    flight->particleAsset = ResourceConstants::IMAGE_ICON_COINS;
    flight->particleAssetGroup = ResourceConstants::GROUP_HUD;
    // Converted to global coordinates, since the coins fly in a layer over the popup and not
    // inside the cell.
    flight->beginPosition = button->second->localToGlobal(button->second->localBounds().center());
    flight->endPosition = mShopPopupRef->getCoinsCounterPosition();
    flight->layer = CLayerMng::LAYER_OVER_POPUP;
    send(EFFECT_PARTICLE_SYSTEM, flight);
}

// Composers whose build step has not run are passed as null. The buttons are disposed through
// mSendingButtons, so mBuyButtons only has to let go of its references.
void PopupShopTabCoins::dispose() {
    disposeTab({mComposer.get(), mItemComposer.get(), mButtonsComposer.get()});
    mBuyButtons.clear();
    mPackages.clear();
    mItemsContainer.reset();
    PopupShopTab::dispose();
}

} // namespace vespry
