#pragma once

#include "core/display/widgets/ButtonAction.h"
#include "core/notification/SubNotifyReceiver.h"
#include "engine/display/Sprite.h"
#include "slots/social/InboxList.h"
#include "slots/social/InboxRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CLayoutComposer;

/// What friends have sent: their requests to become neighbours, then their gifts, each to accept or to skip. An empty
/// section shows a placeholder that suggests what to do about it.
class PopupSocialTabInbox : public Sprite, public SubNotifyReceiver {
public:
    static constexpr double REQUEST_INTERVAL = 180'000;

    PopupSocialTabInbox(double width, double height);
    ~PopupSocialTabInbox() override;

    void build();
    InboxList& getScrollableContainer() const { return *mScrollableContainer; }
    /// Whether it is time to ask for the inbox again.
    bool shouldRequest() const;
    void request();
    void removeRequest(const std::string& requestId);

    std::string getName() const override { return name(); }
    void dispose() override;

private:
    void onInbox(const CNotificationData& data);
    void onGiftAccepted(const CNotificationData& data);

    void buildGraphics();
    void addFriendRow(const InboxRequest& invitation);
    void addGiftRow(const InboxRequest& gift);
    void addPlaceholder(const char* name, const char* icon, int title, int body, int label, ButtonAction action);
    void offerGiftBack(RequestContainer& row, const InboxRequest& gift);
    std::shared_ptr<CButtonExtended> rowButton(CLayoutComposer& layout, const std::string& element,
                                               const std::string& labelElement, int label, ButtonAction action) const;

    void answerFriend(Task answer, const InboxRequest& invitation);

    std::vector<InboxRequest> mGiftRequests;
    std::vector<InboxRequest> mInviteRequests;
    std::shared_ptr<InboxList> mScrollableContainer;
    std::unique_ptr<CLayoutComposer> mFriendLayout;
    std::unique_ptr<CLayoutComposer> mGiftLayout;
    double mLastTimeInviteRequested = 0;
};

} // namespace vespry
