/*
 * Runs one scratch card per opening. build() makes the card, the two buttons that share one place
 * and, if the player's flag is not set, the tutorial. Each opening then picks a reward from the
 * card type's sequence and moves the player's index on. Updates and pointer moves drive the card
 * until it is cleared, or Auto clears it, and showWin() swaps Auto for the button that leads to
 * the shop. The closing code reads mState to tell an abandoned card from a finished one.
 */
#include "slots/shop/scratchcards/PopupScratchcard.h"

#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CProductDetails.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "platform/window/Cursor.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/ScratchCardSaleDefinition.h"
#include "slots/rules/ScratchCardTokenDefinitionMng.h"
#include "slots/shop/scratchcards/ScratchCard.h"
#include "slots/shop/scratchcards/ScratchCardTutorial.h"
#include "texts/common.h"

#include <cmath>
#include <stdexcept>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace TextIDs;

namespace {

constexpr double BACK_FONT_SIZE = 14;

// The name also gives the text field's, with "txt_" in front, so both must exist in the button
// library for each platform.
std::string buttonElement() {
    return Config::BROWSER ? "btn_common_xl" : "btn_common_l";
}

std::string buttonSkin() {
    return Config::BROWSER ? "btn_large" : "btn_middle";
}

std::shared_ptr<CButtonExtended> makeCardButton(CLayoutComposer& library) {
    const std::string element = buttonElement();
    return library.getButton(element, "txt_" + element, buttonSkin());
}

// Does nothing where the cursor can't show bitmaps. It needs a running engine, which
// extendedDestroy() checks for before it calls.
void setNativeCursor(std::string_view shape) {
    if (Cursor& cursor = Engine::current().cursor(); cursor.supportsBitmaps())
        cursor.setShape(shape);
}

} // namespace

PopupScratchcard::PopupScratchcard()
    : CPopup(Config::BROWSER ? LAYOUT_BASIC : LAYOUT_FULLSCREEN, SlotsComponentName::POPUP_SCRATCHCARD),
      mOpeningCardType(ScratchCardDefinition::CARD_SKU_FREE),
      mScaleEffect(create<DisplayObjectEffectScale>()) {
    // The answer to the request that extendedOpenPostAnimation() sends arrives here.
    on(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE, &PopupScratchcard::onPrices);
}

void PopupScratchcard::build() {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    // Without a profile the player counts as new and gets the tutorial.
    const bool needsTutorial = !player || !player->getFlag(Profile::FLAG_SCRATCH_CARD_TUTORIAL_SHOWN);
    const CTextMng& texts = CTextMng::getInstance();

    CLayoutComposer main("LayoutScratchcard", CResourceConstants::GROUP_POPUPS);
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    mScratchAreaComposer = std::make_shared<CLayoutComposer>("LayoutScratchcardArea", CResourceConstants::GROUP_POPUPS);

    setTitle(texts.getText(TID_GEN_SCRATCHCARD_TITLE));
    addContentElement(main.getTiledSprite("area_bg$help", "area_bg"));
    if (needsTutorial) {
        mTutorial = create<ScratchCardTutorial>(main, *mScratchAreaComposer);
        addContentElement(mTutorial);
    } else {
        addContentElement(main.getTextField("text_instructions", texts.getText(TID_GEN_SCRATCHCARD_BODY)));
    }

    addContentElement(main.getImage("area_price_image", "", ResourceConstants::GROUP_LOBBY_POPUPS));
    addContentElement(main.getTextField("text_title", texts.getText(TID_GEN_SCRATCHCARD_MAX_PRIZE_TITLE)));
    // The advertised prize is the largest inflated reward among all tokens, and stays 0 if there
    // are none.
    double topPrize = 0;
    for (const auto& token : rules<ScratchCardTokenDefinitionMng>().getDefsTyped())
        topPrize = std::max(topPrize, token->getRewardCoinsInflated());
    addContentElement(main.getTextField("text_prize", PKStringUtils::numberFormat(topPrize)));
    const auto pack = findDef<ScratchCardSaleDefinition>(ScratchCardSaleDefinition::CARD_SALE_SKU_PAID);
    // A missing sale goes to the formatter as not-a-number, which keeps it apart from a price of
    // zero. This price stands until the store's localized one arrives.
    const std::string price = "$" + PKStringUtils::priceFormat(pack ? pack->getDollars() : NOT_A_NUMBER);

    mAutoScratchBtn = makeCardButton(library);
    addButton(
        mAutoScratchBtn, texts.getText(TID_GEN_SCRATCHCARD_AUTO_BUTTON), [this] { onAuto(); },
        SlotsSoundList::FX_CLICK);
    // With a tutorial the Auto button starts disabled. That also holds back its reminder, which
    // counts down only while the button is enabled.
    mAutoScratchBtn->setEnabled(!mTutorial);
    if (Config::BROWSER)
        addCloseButton();
    else
        addCloseButton(texts.getText(TID_GEN_BUTTON_BACK), ResourceConstants::FONT_GROBOLD, BACK_FONT_SIZE);

    mTryAgainBtn = makeCardButton(library);
    // This button is wired and added by hand, unlike Auto, so its trigger, sound and send function
    // are all set here. It stays hidden until showWin().
    mTryAgainBtn->setTrigger([this] { onTryAgain(); });
    mTryAgainBtn->setTriggerSound(SlotsSoundList::FX_CLICK, ResourceConstants::GROUP_SOUND);
    mTryAgainBtn->setSendFunction([this](Task task, CNotificationData* data) { sendMessage(task, data); });
    mTryAgainBtn->setVisible(false);
    mButtonContainer->addChild(mTryAgainBtn);
    setTryAgainPrice(price);

    addContentElement(main.getImage("area_ticket"));
    mScratchCard = create<ScratchCard>();
    mScratchCard->build(main, mScratchAreaComposer);
    mScratchCard->setSendFunction([this](Task task, CNotificationData* data) { sendMessage(task, data); });
    addContentElement(mScratchCard);

    mState = STATE_SCRATCH;
    finishBuild();
    // So that the pulse grows from the middle.
    const double halfWidth = std::trunc(mAutoScratchBtn->width() / 2);
    const double halfHeight = std::trunc(mAutoScratchBtn->height() / 2);
    mAutoScratchBtn->setPivot(halfWidth, halfHeight);
    // Moving the button by the same halves as its pivot keeps it in place: unscaled, 201 wide at x
    // 50, it gets pivot 100 and x 150, and its left edge remains at 50.
    mAutoScratchBtn->setPosition(mAutoScratchBtn->x() + halfWidth, mAutoScratchBtn->y() + halfHeight);
    // This button keeps its own pivot, so the halves come off again and it lies exactly where Auto
    // was laid out.
    mTryAgainBtn->setPosition(mAutoScratchBtn->x() - halfWidth, mAutoScratchBtn->y() - halfHeight);
}

// Which text is used depends on whether a localized price has been stored, not on the argument, so
// onPrices() has to store it before it calls this.
void PopupScratchcard::setTryAgainPrice(const std::string& price) {
    const CTextMng& texts = CTextMng::getInstance();
    mTryAgainBtn->setText(mPaidCardLocalizedPrice.empty() ? texts.getText(TID_GEN_BUTTON_TRY_AGAIN, price)
                                                          : texts.getText(TID_GEN_SCRATCHCARD_BUY_BUTTON, price));
}

bool PopupScratchcard::isReminding() const {
    return !mScaleEffect->getName().empty();
}

// Puts the popup back to its scratching state, because the previous opening may have ended with
// the pulse stopped, Auto hidden and the other button on show.
void PopupScratchcard::extendedOpenPreAnimation() {
    if (mTutorial)
        mTutorial->start();
    mScratchCard->enable();
    startPointerTracking();

    mCardDef = findDef<ScratchCardDefinition>(mOpeningCardType);
    if (!mCardDef)
        throw std::runtime_error(NO_CARD_DEFINITION);
    ProfilePlayer& player = *PersistenceFacade::getInstance().getProfilePlayer();
    const auto& sequence = mCardDef->getRewardSequence();
    // The player's index is wrapped to the sequence's length before the lookup: with 10 rewards,
    // index 12 takes the third. It is read before it is advanced below, so this card gets the
    // current reward and the next opening the one after.
    const int index = wrapIndex(player.getScratchcardRewardIndex(mOpeningCardType), static_cast<int>(sequence.size()));
    mScratchCard->generateNewCard(mCardDef, sequence.at(index));
    mState = STATE_SCRATCH;
    // Each opening starts the full wait again, whatever was left of the last one.
    mButtonReminder = BUTTON_REMINDER_MS;
    // Whatever becomes of this card, the server counts it as played.
    player.advanceScratchcardRewardIndex(mOpeningCardType);

    mScaleEffect->setDisplayObject(nullptr);
    mAutoScratchBtn->setVisible(true);
    mTryAgainBtn->setVisible(false);
}

void PopupScratchcard::extendedOpenPostAnimation() {
    const auto request = pooled<CPurchaseNotificationData>();
    request->productSkuList = std::vector<std::string>{ScratchCardSaleDefinition::CARD_SALE_SKU_PAID};
    send(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST, request);
    // SHOW_CANVAS undoes this as soon as closing begins, before the closing animation.
    send(HIDE_CANVAS);
}

// The tutorial and the card are updated in both states, so a card cleared by Auto can still play
// out and report itself. The reminder and the check for the end stop once the state is no longer
// scratching.
void PopupScratchcard::extendedUpdate(int dt) {
    if (mTutorial)
        mTutorial->update(dt);
    mScratchCard->update(dt);
    if (mState != STATE_SCRATCH)
        return;
    if (mAutoScratchBtn->enabled() && mButtonReminder > 0) {
        mButtonReminder -= dt;
        // The pulse begins in the first update that uses up the wait: at 16 ms a frame, 5000 ms
        // take 313 updates. The counter then rests at 0, so the effect isn't set again every
        // frame.
        if (mButtonReminder <= 0) {
            mScaleEffect->setDisplayObject(mAutoScratchBtn);
            mButtonReminder = 0;
        }
    }
    // This waits for the clearing animation, not just for the cells, so the button doesn't change
    // while the card is still being uncovered.
    if (mScratchCard->getAllClearedAnimEnd())
        showWin();
}

// Changing the state first keeps extendedUpdate() from coming here again for the same card.
// Stopping the tracking means later pointer moves no longer reach the card or restart the
// reminder.
void PopupScratchcard::showWin() {
    mState = STATE_WIN;
    setNativeCursor(CursorShape::AUTO);
    stopPointerTracking();
    mScaleEffect->setDisplayObject(nullptr);
    mAutoScratchBtn->setVisible(false);
    mTryAgainBtn->setVisible(true);
}

// The win state follows at once here, without waiting for the animation as a card scratched by
// hand does.
void PopupScratchcard::onAuto() {
    mScratchCard->clearAll();
    showWin();
}

void PopupScratchcard::onTryAgain() {
    send(POPUP_REMOVE_ENQUEUED);
    onClose();
    // The shop is asked for last, after this popup has begun to close, and opens on its
    // scratch-card tab.
    send(OPEN_SHOP, {{"tab", ShopTab::SCRATCHCARDS}});
}

// Null entries and products other than the paid card are passed over. If the answer holds no paid
// card, the button keeps the price it had.
void PopupScratchcard::onPrices(const CPurchaseNotificationData& data) {
    for (const auto& details : data.productDetailList()) {
        if (!details || details->productSku != ScratchCardSaleDefinition::CARD_SALE_SKU_PAID)
            continue;
        mPaidCardLocalizedPrice = details->localizedPrice;
        setTryAgainPrice(mPaidCardLocalizedPrice);
    }
}

void PopupScratchcard::extendedClosePreAnimation() {
    send(SHOW_CANVAS);
}

// Settles the card before the popup goes: one abandoned with cells left is reported as not
// finished, and one that is already cleared is not reported a second time.
void PopupScratchcard::extendedClosePostAnimation() {
    // A card whose last cell went in the final moments has been consumed already, effects or not.
    if (mState == STATE_SCRATCH && !mScratchCard->getAllCleared())
        mScratchCard->sendCardResult(false);
    // Auto, and Back in the same frame: the card sees its cells cleared, and sends the consume request, only in an
    // update, and a closing popup has none.
    if (mState == STATE_WIN && !mScratchCard->getAllCleared())
        mScratchCard->update(0);
    setNativeCursor(CursorShape::AUTO);
    stopPointerTracking();
    CPopup::extendedClosePostAnimation();
}

void PopupScratchcard::extendedDestroy() {
    // The effect lets go of the button first, so it doesn't hold on to it after the popup is torn
    // down.
    mScaleEffect->setDisplayObject(nullptr);
    if (mScratchAreaComposer)
        mScratchAreaComposer->dispose();
    mScratchAreaComposer = nullptr;
    if (mTutorial)
        mTutorial->removeFromParent();
    mTutorial = nullptr;
    mScratchCard = nullptr;
    mCardDef = nullptr;
    // The popup can be destroyed after the engine has gone, and then there is no cursor to reset.
    if (Engine::exists())
        setNativeCursor(CursorShape::AUTO);
    stopPointerTracking();
    CPopup::extendedDestroy();
}

void PopupScratchcard::startPointerTracking() {
    // Renewing before connecting ends any earlier connection, so a popup that is opened again
    // doesn't get each touch twice.
    mPointerTracking.renew();
    Engine::current().stage().touched.connect(mPointerTracking, [this](TouchEvent& event) { onStageTouch(event); });
}

void PopupScratchcard::stopPointerTracking() {
    mPointerTracking.renew();
}

// Hovering and dragging are followed; presses and releases are not, so a click without movement
// neither scratches through here nor restarts the reminder.
void PopupScratchcard::onStageTouch(const TouchEvent& event) {
    const Touch* touch = event.touch();
    if (!touch || (touch->phase != TouchPhase::Hover && touch->phase != TouchPhase::Moved))
        return;
    mScratchCard->onMove(*touch);
    // Movement restarts the wait only while the card shows its coin pointer. Moving elsewhere lets
    // the countdown run on, and a pulse already going continues.
    if (mScratchCard->getShowCoinPointer()) {
        mButtonReminder = BUTTON_REMINDER_MS;
        mScaleEffect->setDisplayObject(nullptr);
    }
}

} // namespace vespry
