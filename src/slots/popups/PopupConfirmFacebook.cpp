/*
 * Builds a small popup with one accept button and a close button, and reports one answer for each
 * showing. A flag, raised before the popup opens and lowered by accepting, tells the end of the
 * close animation whether to report a cancel.
 */
#include "slots/popups/PopupConfirmFacebook.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/SlotsSoundList.h"

namespace vespry {

void PopupConfirmFacebook::build(std::function<void()> onAccept, std::function<void()> onCancel) {
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("WarningPopup", CResourceConstants::GROUP_POPUPS);
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);

    addContentElement(composer.getTextField("text_info", texts.getText(mTexts.body)));
    setTitle(texts.getText(mTexts.title));
    addContentElement(composer.getImageWithoutPooling("icon_warning", "icon_connect"));
    addButton(library.getButton("btn_common_l", "txt_btn_common_l", "btn_large"), texts.getText(mTexts.acceptLabel),
              [this] { this->onAccept(); });
    addCloseButton();
    setButtonsSound(SlotsSoundList::FX_CLICK);

    mAcceptCallback = std::move(onAccept);
    mCancelCallback = std::move(onCancel);
    finishBuild();
}

void PopupConfirmFacebook::extendedClosePostAnimation() {
    // Calls a copy, since the callback may lead to extendedDestroy, which clears the member while
    // the function is still running.
    if (const auto cancel = mCancelCallback; cancel && mCalkCancelCallback)
        cancel();
}

void PopupConfirmFacebook::extendedDestroy() {
    CPopup::extendedDestroy();
    mAcceptCallback = mCancelCallback = nullptr;
}

void PopupConfirmFacebook::onAccept() {
    // Lowered first, so that the closing below does not report a cancel on top of the accept.
    mCalkCancelCallback = false;
    if (const auto accept = mAcceptCallback)
        accept();
    setCloseEffect(CLOSE_EFFECT_NONE);
    onClose();
}

} // namespace vespry
