#pragma once

#include "core/notification/SubNotifyReceiver.h"
#include "engine/display/Sprite.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CButtonExtended;
class CLayoutComposer;
class CPurchaseNotificationData;
class CTransaction;
class PopupShop;
class TextField;

/// What the shop's pages share: the shop that holds them, whose active tab they ask, the buttons that talk through
/// the shop's send function, and a price label for each product, which the store's answer may relabel.
class PopupShopTab : public Sprite, public SubNotifyReceiver {
public:
    void setPopupRef(PopupShop& shop) { mShopPopupRef = &shop; }
    /// Also hands the function to every button of the page.
    void setSendFunction(SendFunction send) override;
    std::string getName() const override { return name(); }

    /// "$" and the dollars, with cents only when there are some: $1.90, $19.
    static std::string dollarPrice(double dollars);

protected:
    /// Whether the shop shows this tab.
    bool isShown(int tab) const;

    /// For every sku, in that order.
    void sendPriceRequest(const std::vector<std::string>& skus);
    /// Replaces the text of each label that the answer names; skips empty records and unknown skus.
    void applyPrices(const CPurchaseNotificationData& data);
    /// From the cell's layout, in the prices' own face whatever the layout says, and kept under `key`.
    TextField& addPriceLabel(Sprite& cell, CLayoutComposer& composer, const std::string& element,
                             const std::string& key, const std::string& text);
    /// The text that a label shows now, which may be the store's.
    std::string priceText(const std::string& key) const;

    /// Gets the send function when the shop hands it over, and the buttons' sound.
    CButtonExtended& addBuyButton(Sprite& cell, CLayoutComposer& library, CLayoutComposer& cellLayout,
                                  const std::string& element, const std::string& label, const std::string& asset,
                                  const std::string& place);
    void sendPurchase(const std::shared_ptr<CTransaction>& transaction);
    /// The web page's lock, cards and words.
    static void addSecurePayment(Sprite& page, CLayoutComposer& layout);

    /// Disposes the composers that are made, the buttons and the labels, and forgets the shop.
    void disposeTab(std::initializer_list<CLayoutComposer*> composers);

    PopupShop* mShopPopupRef = nullptr;
    std::map<std::string, std::shared_ptr<TextField>> mPriceLabels;
    /// Every button that sends, in the order made.
    std::vector<std::shared_ptr<CButtonExtended>> mSendingButtons;
};

} // namespace vespry
