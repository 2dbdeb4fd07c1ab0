#pragma once

#include "core/popup/CPopup.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vespry {

struct WarningContent;

/// The game's message box: a title, a text, an icon and at most one button, whose action its owner chooses. It can be
/// refilled and shown again any number of times.
class PopupWarning : public CPopup {
public:
    using Callback = std::function<void()>;

    explicit PopupWarning(bool hasClose = true) : CPopup(LAYOUT_SMALL), mHasClose(hasClose) {}
    /// One of the flow's warnings, built and connected.
    static std::shared_ptr<CPopup> createFor(CMessageCenter* center, const WarningContent& content);

    /// There is an accept button only with both a label and an action.
    void build(std::string_view acceptLabel = {}, Callback onAccept = nullptr);

    void updateText(std::string_view text);
    /// A picture that the group lacks shows as the warning sign.
    void updateImage(const std::string& texture, const std::string& group);
    /// The popup stays open unless the action closes it. Without an action the button only closes the popup.
    void setAcceptButtonCB(Callback callback) { mOnAcceptCB = std::move(callback); }
    /// These run each time the open or close effect ends. The base's close callback is never called.
    void setOnOpenCB(Callback callback) { mOnOpenCB = std::move(callback); }
    void setOnCloseCB(Callback callback) { mOnClosedCB = std::move(callback); }

protected:
    void extendedOpenPostAnimation() override;
    void extendedClosePostAnimation() override;
    void extendedDestroy() override;

private:
    void onAccept();

    bool mHasClose;
    std::shared_ptr<TextField> mText;
    std::shared_ptr<Image> mImage;
    Rect mImageArea;
    Callback mOnAcceptCB;
    Callback mOnOpenCB;
    Callback mOnClosedCB;
};

} // namespace vespry
