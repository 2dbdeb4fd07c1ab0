/*
 * Builds a header that offers the mystery gift and a line of gift slots below it, then handles
 * sending in two steps. A press remembers the sku and asks for the whitelist; the answer brings
 * the people, and the remembered sku completes the send request. That one field is the state that
 * joins the two steps.
 */
#include "slots/social/PopupSocialTabGifts.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/GameConstants.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/GiftDefinitionMng.h"
#include "texts/common.h"
#include "texts/social.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

constexpr int GIFT_SLOTS = 4;

} // namespace

// Starts with the sku of the header's gift, so there is a valid value even before the first press.
PopupSocialTabGifts::PopupSocialTabGifts() : mLastGiftSelected(GameConstants::GIFT_MISTERY_GIFT_SKU) {
    setName("GiftsTab");
    on(SOCIAL_RESPONSE_GIFT_WHITELIST, &PopupSocialTabGifts::onWhitelist);
}

void PopupSocialTabGifts::build() {
    CLayoutComposer layout("GiftsTab", CResourceConstants::GROUP_POPUPS);
    const auto header = addChild(create<Sprite>());
    header->setName("header");
    header->addChild(layout.getTiledSprite("area_bg"));
    addSendButton(*header, layout, GameConstants::GIFT_MISTERY_GIFT_SKU);
    header->addChild(
        layout.getTextField("text_gift_info", CTextMng::getInstance().getText(TextIDs::TID_VESPRY_GIFT_REQUEST_TITLE)));
    header->addChild(layout.getImageAndAdjustSize("icon_gift", "", "", false));

    auto gifts = rules<GiftDefinitionMng>().getDefs();
    // The vector is a local one, so the hidden gifts disappear from this tab and not from the
    // rules.
    std::erase_if(gifts, [](const auto& gift) { return !gift->getVisible(); });
    // Cuts the vector to the number of slots or pads it with null pointers, so the loop below can
    // index it unchecked. With 2 visible gifts, slots 2 and 3 are null and composeContainer draws
    // them as coming soon.
    gifts.resize(GIFT_SLOTS);

    CLayoutComposer slotLayout("GiftContainer", CResourceConstants::GROUP_POPUPS);
    const double slotWidth = slotLayout.getArea("area_label").width;
    for (int index = 0; index < GIFT_SLOTS; ++index) {
        const auto slot = addChild(composeContainer(slotLayout, gifts[index].get()));
        slot->setName("slot_" + std::to_string(index));
        // The label's width is the step from slot to slot: at a width of 120 they stand at x 0,
        // 120, 240 and 360.
        slot->setPosition(slotWidth * index, layout.getArea("area_friends").y);
    }
}

std::shared_ptr<Sprite> PopupSocialTabGifts::composeContainer(CLayoutComposer& layout, const GiftDefinition* gift) {
    const auto slot = create<Sprite>();
    slot->addChild(layout.getTiledSprite("area_label", "area_bg"));
    if (gift)
        slot->addChild(layout.getImageAndAdjustSize("area_label$stage", "", "", false));
    slot->addChild(layout.getImageAndAdjustSize("icon_gift", gift ? gift->getAssetId() : "coming_soon", "", false));
    const std::string title = gift ? SlotsStringUtils::getText(gift->getName())
                                   : CTextMng::getInstance().getText(TextIDs::TID_GEN_COMING_SOON);
    slot->addChild(layout.getTextField("text_gift", title));
    addSendButton(*slot, layout, gift ? gift->getSku() : "");
    return slot;
}

void PopupSocialTabGifts::addSendButton(Sprite& parent, CLayoutComposer& layout, const std::string& sku) {
    const auto button = parent.addChild(layout.getButton("btn_common", "text_btn_send"));
    CTextMng::getInstance().setText(button, TextIDs::TID_GEN_BUTTON_SEND);
    // A slot without a gift passes an empty sku, which leaves its button disabled.
    button->setEnabled(!sku.empty());
    // The trigger keeps its own copy of the sku, because the parameter can refer to a temporary
    // that is gone long before a press.
    button->setTrigger([this, sku] { onSendButton(sku); });
}

void PopupSocialTabGifts::onSendButton(const std::string& sku) {
    // Stored before the request goes out, so that it is in place whenever the answer comes.
    mLastGiftSelected = sku;
    send(SOCIAL_REQUEST_GIFT_WHITELIST, {{"sku", sku}});
    ScreenLockHolder::show(*this, ScreenLockHolder::SOCIAL);
}

void PopupSocialTabGifts::onWhitelist(const CNotificationData& data) {
    ScreenLockHolder::show(*this, ScreenLockHolder::SOCIAL);
    send(SOCIAL_REQUEST_GIFT_SEND, {{"list", data["list"]}, {"whitelist", data["list"]}, {"sku", mLastGiftSelected}});
}

} // namespace vespry
