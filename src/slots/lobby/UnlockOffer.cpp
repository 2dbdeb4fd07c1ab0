/*
 * Presents the early sale of a locked machine and sends the purchase request when its button is
 * pressed. The constructor collects the skus and dollar prices of the sales and builds the
 * character and the bubble on the canvas. requestStorePrices() asks for the store's own prices,
 * and takeStorePrices() puts them over the dollar ones. fillFor() then picks the sale of one card,
 * and that choice, kept in mSale, is what a later press buys.
 */
#include "slots/lobby/UnlockOffer.h"

#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CProductDetails.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/rules/MachineSalesDefinitionMng.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace vespry {

using namespace CNotificationTask;
using namespace TextIDs;

namespace {

/// The house's own host, who speaks for a machine without a character.
constexpr char HOUSE_CHARACTER[] = "character_blocked";
// Fractions of the bubble's size: its right edge, halfway down.
constexpr Point BUBBLE_TAIL{1, 0.5};

} // namespace

UnlockOffer::UnlockOffer(Sprite& canvas, CLayoutComposer& composer, TaskSender& sender) : mSender(sender) {
    // One loop fills both the list and the map, so every sku that the store is asked about already
    // has a price to show.
    for (const auto& sale : rules<MachineSalesDefinitionMng>().getDefs()) {
        mMachineSaleSkus.push_back(sale->getSku());
        mMachineEarlyUnlockPrices.set(sale->getSku(), "$" + PKStringUtils::priceFormat(sale->getDollars()));
    }

    // The picture keeps the layout's scale, which leaves the labels of the cards beside it in sight; the lobby's
    // highlight grows and shrinks the stand that it is on.
    mCharacter = composer.getImageWithoutPooling(HOUSE_CHARACTER);
    mCharacterStand = canvas.addChild(create<Sprite>());
    // The stand takes over the picture's place before the picture moves to the stand's origin. A
    // picture laid out at (300, 200) gives a stand at (300, 200) with the picture at (0, 0)
    // inside; in the other order the stand would land at (0, 0).
    mCharacterStand->setPosition(mCharacter->position());
    mCharacter->setPosition(0, 0);
    mCharacterStand->addChild(mCharacter);
    // Done once the picture is inside, because an empty stand has no size to work a pivot out
    // from.
    SpriteUtils::changePivotWithoutChangingPosition(*mCharacterStand);
    buildBubble(composer);
    canvas.addChild(mBubble);
}

void UnlockOffer::buildBubble(CLayoutComposer& composer) {
    mBubble = create<Sprite>();
    mBubble->setName("unlock_offer");
    const auto background = mBubble->addChild(composer.getImage("speech_bubble", "lobby_speech_bubble"));
    mLockedText = mBubble->addChild(composer.getTextField("txt_blocked", ""));
    mLockedTextFreeCoins = mBubble->addChild(composer.getTextField("txt_free_coins", ""));
    mBubble->addChild(composer.getImage("icon_coin_05", "", CResourceConstants::GROUP_POPUPS));
    mLockedBuyButton = mBubble->addChild(Lobby::createButton(composer, "btn_unlock"));
    mLockedBuyButton->setTrigger([this] { onLockedBuyClick(); });

    // The parts come with positions meant for the whole layout, so the bubble takes the
    // background's and each part gives it up. With the background at (400, 100), a text at (420,
    // 130) moves to (20, 30) and the background itself to (0, 0).
    mBubble->setPosition(background->position());
    for (const DisplayObjectPtr& part : mBubble->children())
        part->setPosition(part->position() - mBubble->position());
    SpriteUtils::changePivotWithoutChangingPosition(*mBubble, BUBBLE_TAIL);
}

void UnlockOffer::requestStorePrices() {
    const auto request = pooled<CPurchaseNotificationData>();
    request->productSkuList = mMachineSaleSkus;
    mSender.send(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST, request);
}

void UnlockOffer::takeStorePrices(const CPurchaseNotificationData& answer) {
    // Empty entries are skipped, and a sku that the answer leaves out keeps its dollar price.
    // fillFor() reads the map afresh on each call.
    for (const auto& product : answer.productDetailList()) {
        if (product)
            mMachineEarlyUnlockPrices.set(product->productSku, product->localizedPrice);
    }
}

bool UnlockOffer::fillFor(const MachineContainer& card) {
    // Replaced even when nothing is found: mSale is then null, the texts and picture keep their
    // former content, and onLockedBuyClick() ignores presses.
    mSale = rules<MachineSalesDefinitionMng>().getDefByMachineSku(card.getMachineDefSku());
    if (!mSale)
        return false;

    const CTextMng& texts = CTextMng::getInstance();
    texts.setText(mLockedText, card.isHot() ? TID_VESPRY_LOBBY_UNLOCK_MACHINE_NORMAL_HOT_BODY
                                            : TID_VESPRY_LOBBY_UNLOCK_MACHINE_NORMAL_BODY);
    mLockedTextFreeCoins->setText(PKStringUtils::numberFormat(mSale->getCoinsGiven()) + " " +
                                  texts.getText(TID_GEN_FREE));
    mLockedBuyButton->setText(mMachineEarlyUnlockPrices.get(mSale->getSku()));

    const auto picture = [](const std::string& name) {
        return CResourceMng::getInstance().getTexture(name, ResourceConstants::GROUP_LOBBY);
    };
    // An assets group "pirates" looks for "character_blocked_pirates"; if there is no such
    // texture, the house character takes its place.
    const TexturePtr own = picture("character_blocked_" + card.getDef()->getAssetsGroup());
    mCharacter->setTexture(own ? own : picture(HOUSE_CHARACTER));
    return true;
}

void UnlockOffer::onLockedBuyClick() {
    // The lock is checked again at the press, as the machine may have been unlocked since the
    // offer was filled.
    if (!mSale || !Lobby::isLocked(mSale->getMachineDef()))
        return;
    const auto transaction = create<CTransaction>();
    transaction->type = CTransaction::TYPE_MACHINE;
    transaction->productSku = transaction->productID = mSale->getSku();
    // A sale of machine "m7" with 5000 coins at "$1.99" reads "m7+5000:$1.99". The price is the
    // one on show, so it can be the store's localized text, while the dollars field keeps the
    // amount from the rules.
    transaction->productDetails = mSale->getMachineSku() + "+" + numberToText(mSale->getCoinsGiven()) + ":" +
                                  mMachineEarlyUnlockPrices.get(mSale->getSku());
    transaction->currency = CTransaction::CURRENCY_REAL_MONEY;
    transaction->dollars = mSale->getDollars();
    transaction->quantity = 1;
    transaction->coinsOffset = mSale->getCoinsGiven();

    const auto purchase = pooled<CPurchaseNotificationData>();
    purchase->transaction = transaction;
    mSender.send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, purchase);
}

} // namespace vespry
