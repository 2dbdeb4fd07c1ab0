/*
 * Assembles the shop's tabs and passes the popup's opening, updates and closing on to them. The
 * tabs are built once in build, while prices are requested afresh at each opening. The coin
 * counter exists only outside the browser; there, rewards fly to the HUD's own balance instead.
 * Coin figures are read from the player's profile whenever they are shown, so an UPDATE_HUD
 * notification carries no amount that matters here, only whether to animate.
 */
#include "slots/shop/PopupShop.h"

#include "core/config/Config.h"
#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CNumberField.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/resources/CResourceConstants.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/shop/PopupShopTabCoins.h"
#include "slots/shop/PopupShopTabPowerups.h"
#include "slots/shop/scratchcards/PopupShopTabScratchcards.h"
#include "texts/common.h"
#include "texts/rules.h"
#include "texts/shop.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

constexpr double BACK_LABEL_SIZE = 14;
constexpr Point LEFT_EDGE_MIDDLE = {0, 0.5};

// Zero while there is no player, so the counter can be built before a profile exists.
double playerCoins() {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    return player ? player->getCoins() : 0;
}

} // namespace

PopupShop::PopupShop() : CTabbedPopup(SlotsComponentName::POPUP_SHOP, AUTO_CENTER_NONE) {
    on(UPDATE_HUD, [this](CNotificationData* data) { showCoins(data); });
}

void PopupShop::build() {
    const CTextMng& texts = CTextMng::getInstance();
    setTitle(texts.getText(TextIDs::TID_VESPRY_SHOP_TITLE));
    if (Config::BROWSER)
        addCloseButton();
    else
        addCloseButton(texts.getText(TextIDs::TID_GEN_BUTTON_BACK), ResourceConstants::FONT_GROBOLD, BACK_LABEL_SIZE);

    // The addTab calls must follow the order of the TAB_ indices, which addContentElementInto and
    // getActiveTab use.
    addTab(texts.getText(TextIDs::TID_GEN_COINS_TITLE));
    mCoinsTab = create<PopupShopTabCoins>();
    // Each tab gets its popup before its build steps run, and the INIT step comes before those
    // that create its content.
    mCoinsTab->setPopupRef(*this);
    mCoinsTab->build(PopupShopTabCoins::BUILD_STEP_INIT);
    mCoinsTab->build(PopupShopTabCoins::BUILD_STEP_CREATE_ITEMS);
    addContentElementInto(TAB_COINS, mCoinsTab);

    addTab(texts.getText(TextIDs::TID_VESPRY_SHOP_POWER_UP_TAB_TITLE));
    mPowerupsTab = create<PopupShopTabPowerups>();
    mPowerupsTab->setPopupRef(*this);
    mPowerupsTab->build(PopupShopTabPowerups::BUILD_STEP_INIT);
    mPowerupsTab->build(PopupShopTabPowerups::BUILD_STEP_CREATE_POWERUP_PACKS);
    mPowerupsTab->build(PopupShopTabPowerups::BUILD_STEP_CREATE_INVENTORY);
    addContentElementInto(TAB_POWERUPS, mPowerupsTab);

    // Coming last, this tab can be absent without shifting the indices of the other two.
    if (Config::FLAG_USE_SCRATCH_CARDS) {
        addTab(texts.getText(TextIDs::TID_VESPRY_SHOP_SCRATCHCARD_PLURAL));
        mScratchcardsTab = create<PopupShopTabScratchcards>();
        mScratchcardsTab->setPopupRef(this);
        mScratchcardsTab->build(PopupShopTabScratchcards::BUILD_STEP_INIT);
        mScratchcardsTab->build(PopupShopTabScratchcards::BUILD_STEP_CREATE_SCRATCH_PACKS);
        mScratchcardsTab->build(PopupShopTabScratchcards::BUILD_STEP_CREATE_SCRATCH_CARD);
        addContentElementInto(TAB_SCRATCHCARDS, mScratchcardsTab);
    }

    setButtonsSound(SlotsSoundList::FX_CLICK);
    finishBuild();
    // Done after all the content is in place, as the shop starts on the power-ups.
    setActiveTab(TAB_POWERUPS);
}

// The background goes in first, so that the counter added afterwards lies above it.
void PopupShop::extendedBuildGraphics(const std::string& bgAsset, const std::string& gradientAsset) {
    CTabbedPopup::extendedBuildGraphics(bgAsset, gradientAsset);
    if (!Config::BROWSER)
        buildCoinsCounter();
}

void PopupShop::buildCoinsCounter() {
    CLayoutComposer layout("ShopHUD", ResourceConstants::GROUP_HUD);
    const auto counter = addChild(create<Sprite>());
    counter->setName("shop_coins");
    counter->setTouchable(false);
    counter->addChild(layout.getTiledSprite("area_value", "", CResourceConstants::GROUP_POPUPS));
    counter->addChild(layout.getImage(ResourceConstants::IMAGE_ICON_COINS));
    mCoinsNF =
        counter->addChild(layout.getNumberField("text_coins", playerCoins(), SlotsEffectsConstants::NF_SET_LENGTH));

    // The layout holds the counter in the header row of a frame on the master area. Stretched over a wider stage,
    // it keeps its distance from the stage's right edge, so that it stays clear of the title.
    const CLayerMng& layers = CLayerMng::getInstance();
    // Half of the extra width is added to the full-screen shift: on a stage of 1136 with a master
    // width of 960, that is 88 more to the right.
    const double dx = mFullScreenShift.x + (layers.getStageWidth() - layers.getWidth()) / 2;
    // Lines up the top of the value area with the header: a header at 30 and an area at 12 move
    // the counter down by 18. Without a header the full-screen shift serves instead.
    const double dy = mElementHeader ? mElementHeader->y - layout.getArea("area_value").y : mFullScreenShift.y;
    counter->setPosition(dx, dy);
}

Point PopupShop::getCoinsCounterPosition() const {
    // The x of 0 is the number field's own left edge, so the point follows the counter wherever it
    // was placed.
    if (mCoinsNF)
        return mCoinsNF->localToGlobal({0, mCoinsNF->height() / 2});
    const CUIMng& elements = CUIMng::getInstance();
    // If the HUD has not registered its balance either, the result is a default Point, so callers
    // still get a value.
    if (!elements.isElementRegistered(UIConstants::HUD_COINS_BALANCE))
        return {};
    return elements.getObjectGlobalPosition(UIConstants::HUD_COINS_BALANCE, LEFT_EDGE_MIDDLE);
}

// Does nothing in the browser, where no counter was built. The amount comes from the profile, not
// from the payload.
void PopupShop::showCoins(const CNotificationData* data) {
    if (mCoinsNF)
        mCoinsNF->set(playerCoins(), data && (*data)["useAnimations"].truthy());
}

// Runs before the popup appears, so the inventory and the coin figure are brought up to date while
// still unseen.
void PopupShop::extendedOpenPreAnimation() {
    CTabbedPopup::extendedOpenPreAnimation();
    mCoinsTab->requestPrices();
    mPowerupsTab->requestPrices();
    mPowerupsTab->updateContent();
    if (mScratchcardsTab)
        mScratchcardsTab->requestPrices();
    // Only an opening on the coins tab counts as the start of a purchase; opening on another tab
    // sends no event.
    if (getActiveTab() == TAB_COINS)
        trackOpening();
    // No payload, so the counter starts at the current balance instead of counting up to it.
    showCoins(nullptr);
}

void PopupShop::trackOpening() {
    const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_ECONOMY;
    event->event = PKMetricsConstants::EVENT_PURCHASE_PC;
    event->label = PKMetricsConstants::LABEL_STARTED;
    send(TRACK, event);
}

void PopupShop::extendedOpenPostAnimation() {
    CTabbedPopup::extendedOpenPostAnimation();
    // The canvas is hidden only once the opening animation is over and is shown again before the
    // closing one, so it is there behind the popup during both.
    send(HIDE_CANVAS);
}

void PopupShop::extendedUpdate(int dt) {
    CTabbedPopup::extendedUpdate(dt);
    // Only the tab in view is updated each frame. The coins tab has nothing to update.
    if (getActiveTab() == TAB_POWERUPS)
        mPowerupsTab->updateButtonCountdowns();
    else if (getActiveTab() == TAB_SCRATCHCARDS && mScratchcardsTab)
        mScratchcardsTab->update(dt);
}

void PopupShop::extendedClosePreAnimation() {
    CTabbedPopup::extendedClosePreAnimation();
    send(SHOW_CANVAS);
}

// Drops the shop's own references before the base class finishes its teardown. With mCoinsNF null,
// a late UPDATE_HUD is ignored.
void PopupShop::extendedDestroy() {
    // The content has been disposed by now, which stopped the tabs' tweens.
    mCoinsTab.reset();
    mPowerupsTab.reset();
    mScratchcardsTab.reset();
    mCoinsNF.reset();
    CTabbedPopup::extendedDestroy();
}

} // namespace vespry
