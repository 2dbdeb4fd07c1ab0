/*
 * Builds a message box whose text, picture and callbacks can be changed after it is built. build
 * creates the text field and the image, so it must run before updateText and updateImage, as
 * createFor does.
 */
#include "slots/popups/PopupWarning.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/popups/FooterButton.h"

#include <algorithm>

namespace vespry {

namespace {

// Names both the layout element and the texture that replaces a missing picture.
constexpr char WARNING_ICON[] = "icon_warning";

/// By value, because a callback may replace itself.
void callIfSet(PopupWarning::Callback callback) {
    if (callback)
        callback();
}

} // namespace

std::shared_ptr<CPopup> PopupWarning::createFor(CMessageCenter* center, const WarningContent& content) {
    const auto popup = create<PopupWarning>(false);
    // The action gets the popup by reference: a shared pointer, kept in the popup's own callback,
    // would keep the popup alive for good.
    popup->build(content.buttonLabel, [&self = *popup, accept = content.onAccept] { accept(self); });
    popup->updateText(content.text);
    popup->updateImage(content.icon, CResourceConstants::GROUP_POPUPS);
    popup->setOnOpenCB(content.onOpened);
    popup->setOnCloseCB(content.onClosed);
    popup->setMessageCenter(center);
    return popup;
}

void PopupWarning::build(std::string_view acceptLabel, Callback onAccept) {
    CLayoutComposer composer("WarningPopup", CResourceConstants::GROUP_POPUPS);
    mText = composer.getTextField("text_info", "");
    mImage = composer.getImageWithoutPooling(WARNING_ICON);
    // Kept because updateImage moves and scales the image, and each new picture must fit the
    // original place.
    mImageArea = composer.getArea(WARNING_ICON).rectangle();
    addContentElement(mText);
    addContentElement(mImage);

    if (mHasClose)
        addCloseButton();
    if (!acceptLabel.empty() && onAccept) {
        // The button goes through the member function, so an action set later with
        // setAcceptButtonCB takes effect without a new button.
        addButton(createFooterButton("btn_large"), acceptLabel, [this] { this->onAccept(); });
        mOnAcceptCB = std::move(onAccept);
        setButtonsSound(SlotsSoundList::FX_CLICK);
    }
    finishBuild();
}

void PopupWarning::updateText(std::string_view text) {
    mText->setText(text);
}

void PopupWarning::updateImage(const std::string& texture, const std::string& group) {
    CResourceMng& resources = CResourceMng::getInstance();
    TexturePtr picture = resources.getTexture(texture, group);
    if (!picture)
        picture = resources.getTexture(WARNING_ICON, CResourceConstants::GROUP_POPUPS);

    // Pictures of other groups come in any shape.
    mImage->setTexture(picture);
    mImage->readjustSize();
    // Shrinks but never enlarges: in a 100 by 100 area, a 200 by 50 picture gets min(1, 0.5, 2) =
    // 0.5, and a 40 by 40 one stays at 1.
    mImage->setScale(std::min({1.0, mImageArea.width / picture->width(), mImageArea.height / picture->height()}));
    mImage->centerPivot();
    mImage->setPosition(mImageArea.center());
}

void PopupWarning::extendedOpenPostAnimation() {
    callIfSet(mOnOpenCB);
}

void PopupWarning::extendedClosePostAnimation() {
    callIfSet(mOnClosedCB);
}

void PopupWarning::extendedDestroy() {
    CPopup::extendedDestroy();
    // Frees whatever the callbacks captured, and leaves a destroyed popup with nobody to call.
    mOnAcceptCB = mOnOpenCB = mOnClosedCB = nullptr;
}

void PopupWarning::onAccept() {
    if (mOnAcceptCB)
        callIfSet(mOnAcceptCB);
    else
        onClose();
}

} // namespace vespry
