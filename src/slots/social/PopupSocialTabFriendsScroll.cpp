/*
 * Rank position ties a row to its entry: it gives the row's place in the content and its index in
 * the data. Building puts the rows on the first ranks, and updating moves those that leave the
 * view.
 */
#include "slots/social/PopupSocialTabFriendsScroll.h"

#include "engine/display/Quad.h"
#include "slots/social/FriendContainerCompact.h"

#include <utility>

namespace vespry {

void PopupSocialTabFriendsScroll::build(Rows rows, std::vector<std::shared_ptr<Profile>> friends) {
    removeAllContentElements();
    scrollToStart();
    mFriendContainers = std::move(rows);
    mFriendData = std::move(friends);
    if (mFriendContainers.empty())
        return;

    mRowHeight = mFriendContainers.front()->height();
    // No gap follows the last entry: 10 entries of height 45 need 10 * 50 - 5 = 495.
    const double listHeight = static_cast<double>(mFriendData.size()) * pitch() - FRIEND_SPACING;
    const auto spacer = create<Quad>(mFriendContainers.front()->width(), listHeight);
    spacer->setVisible(false);
    addContentElement(spacer);
    for (const auto& row : mFriendContainers) {
        row->setY(row->getRankPosition() * pitch());
        addContentElement(row);
    }
}

void PopupSocialTabFriendsScroll::update(int dt) {
    CScrollableContainer::update(dt);
    const int rowCount = static_cast<int>(mFriendContainers.size());
    const int length = static_cast<int>(mFriendData.size());
    for (const auto& row : mFriendContainers) {
        // The row's place in the content plus the content's own offset gives its place in the
        // view.
        const double top = row->y() + mDataContainer->y();
        const int index = row->getRankPosition();
        // With 4 rows, the one at rank 0 takes rank 4 once it is wholly above the view. The bounds
        // keep the index inside the data.
        if (mVelocity.y < 0 && top < -mRowHeight && index + rowCount < length)
            updateContainer(*row, index + rowCount);
        else if (mVelocity.y > 0 && top > mHeight && index >= rowCount)
            updateContainer(*row, index - rowCount);
    }
}

void PopupSocialTabFriendsScroll::updateContainer(FriendContainerCompact& row, int index) {
    row.setRankPosition(index);
    row.updateProfile(mFriendData[index]);
    row.setY(index * pitch());
}

} // namespace vespry
