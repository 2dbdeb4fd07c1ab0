#pragma once

#include "core/popup/CPopup.h"

#include <memory>
#include <vector>

namespace vespry {

class Profile;

/// Invites friends who do not play yet, through the page that hosts a browser build: a row of them, picked at random,
/// or whomever the player picks in the social network's own dialog. Shown to an idle player, it pauses the game.
class PopupInviteFriends : public CPopup {
public:
    explicit PopupInviteFriends(bool useAsInactivity = false);

    void build();
    void onClose(CButtonExtended* button = nullptr) override;

protected:
    void extendedOpenPostAnimation() override;
    void extendedDestroy() override;

private:
    void pickFriends(const Rect& row);
    void onInvite();
    void onInviteSelectedFriends();
    void openInvitationDialog();

    bool mUseAsInactivity;
    std::vector<std::shared_ptr<Profile>> mSelectedFriends;
};

} // namespace vespry
