#pragma once

#include "core/popup/CTabbedPopup.h"
#include "slots/flow/PopupTabs.h"

#include <memory>

namespace vespry {

class PopupSocialTabFriends;
class PopupSocialTabGifts;
class PopupSocialTabInbox;

/// Friends, gifts and the inbox, full screen. While it is open and on top it polls the inbox and moves the lists. It
/// hears nothing while closed, so it checks at every opening and change of tab whether the friends have changed.
class PopupSocial : public CTabbedPopup {
public:
    static constexpr int POPUP_FRIENDS = SocialTab::FRIENDS;
    static constexpr int POPUP_GIFTS = SocialTab::GIFTS;
    static constexpr int POPUP_INBOX = SocialTab::INBOX;

    PopupSocial();

    void build();
    void setActiveTab(int index, bool animate = false) override;
    void notify(Task task, CNotificationData* data) override;

protected:
    void extendedOpenPreAnimation() override;
    void extendedOpenPostAnimation() override;
    void extendedUpdate(int dt) override;
    void extendedClosePreAnimation() override;

private:
    void showContents(bool visible);

    std::shared_ptr<PopupSocialTabFriends> mFriendsTab;
    std::shared_ptr<PopupSocialTabGifts> mGiftsTab;
    std::shared_ptr<PopupSocialTabInbox> mInboxTab;
};

} // namespace vespry
