#pragma once

#include "slots/social/FriendsDependentTab.h"

#include <memory>
#include <string>

namespace vespry {

class CLayoutComposer;
class GiftDefinition;

/// The gifts that can be sent to friends. A Send button asks who may receive its gift; each answer, one for every
/// connected service, then opens the social network's request dialog.
class PopupSocialTabGifts : public FriendsDependentTab {
public:
    PopupSocialTabGifts();

    void build();

private:
    /// Without a gift, a slot that says "coming soon".
    std::shared_ptr<Sprite> composeContainer(CLayoutComposer& layout, const GiftDefinition* gift);
    void addSendButton(Sprite& parent, CLayoutComposer& layout, const std::string& sku);
    void onSendButton(const std::string& sku);
    void onWhitelist(const CNotificationData& data);

    /// The sku of the last Send press.
    std::string mLastGiftSelected;
};

} // namespace vespry
