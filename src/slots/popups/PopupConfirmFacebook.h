#pragma once

#include "core/popup/CPopup.h"

#include <functional>

namespace vespry {

/// Asks the player to confirm a change of the social account, and only reports the answer to its owner.
class PopupConfirmFacebook : public CPopup {
public:
    /// `onAccept` runs before the popup starts closing; `onCancel` when it has closed in any other way.
    void build(std::function<void()> onAccept, std::function<void()> onCancel);

protected:
    /// Text ids.
    struct Texts {
        int title;
        int body;
        int acceptLabel;
    };

    explicit PopupConfirmFacebook(Texts texts) : CPopup(LAYOUT_SMALL), mTexts(texts) {}

    void extendedOpenPreAnimation() override { mCalkCancelCallback = true; }
    void extendedClosePostAnimation() override;
    void extendedDestroy() override;

private:
    void onAccept();

    Texts mTexts;
    std::function<void()> mAcceptCallback;
    std::function<void()> mCancelCallback;
    bool mCalkCancelCallback = true;
};

} // namespace vespry
