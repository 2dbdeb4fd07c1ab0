/*
 * Turns a popup definition into a title, a text, a picture and a row of buttons. A press runs the
 * button's own action and then closes the popup.
 */
#include "slots/popups/notices/PopupCustomizer.h"

#include "core/customizer/PKCustomizerPopupDef.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "platform/gpu/Bitmap.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/popups/notices/ButtonCustomizer.h"

#include <algorithm>

namespace vespry {

PopupCustomizer::PopupCustomizer(std::shared_ptr<PKCustomizerPopupDef> def)
    : GamePopup(SlotsComponentName::POPUP_CUSTOMIZER), mDef(std::move(def)) {}

void PopupCustomizer::build() {
    CLayoutComposer composer(RESOURCE_ASSET, CResourceConstants::GROUP_POPUPS);
    addPicture(composer);
    addContentElement(composer.getTextField("text_idle", mDef->getText()));
    setTitle(mDef->getTitle());
    addCloseButton();
    addButtons();
    finishBuild();
}

void PopupCustomizer::addPicture(CLayoutComposer& composer) {
    constexpr Rgba BLANK{255, 255, 255, 255};
    const CLayoutArea area = composer.getArea("area_image");
    // A white image of the area's size holds the place, since the real picture comes from outside.
    // It is handed to the loader along with the address; without an address it stays white.
    const auto picture =
        composer.getImageFromTexture("area_image", Texture::fromBitmap(Bitmap(area.width, area.height, BLANK)));
    addContentElement(picture);
    addContentElement(fittedPicture(composer, "area_picture_frame"));
    if (const auto& address = mDef->getImageUrl())
        CResourceMng::getInstance().getTextureExternal(*address, picture);
}

// The buttons share the body's width: three of 250 in a body of 600 are scaled by 600 / 750 = 0.8,
// while two would fit and keep their full size. No buttons means no pass through the loop, so the
// division never meets a count of zero.
void PopupCustomizer::addButtons() {
    const int count = mDef->getNumButtons();
    for (int i = 0; i < count; ++i) {
        const PKCustomizerButtonDef& def = *mDef->getButton(i);
        const auto button = create<ButtonCustomizer>(def);
        button->setMessageCenter(mMessageCenter);
        // More than two would overlap at their full size.
        button->setScale(std::min(1.0, getBodyWidth() / (count * button->width())));
        // Holds the button by reference, so the handler does not become another owner of it; it
        // may run only while the button lives.
        const auto onPress = [this, &pressed = *button] {
            pressed.trigger();
            closeAtOnce();
        };
        addButton(button, def.getLabel(), onPress, SlotsSoundList::FX_CLICK);
    }
}

} // namespace vespry
