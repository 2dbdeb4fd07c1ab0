#pragma once

#include "core/display/widgets/CScrollableContainer.h"

#include <memory>
#include <vector>

namespace vespry {

class FriendContainerCompact;
class Profile;

/// A list of any length on a few rows: one that leaves the view takes the entry that is next to come in at the other
/// end. An invisible spacer gives the content the height of the whole list.
class PopupSocialTabFriendsScroll : public CScrollableContainer {
public:
    using Rows = std::vector<std::shared_ptr<FriendContainerCompact>>;
    static constexpr double FRIEND_SPACING = 5;

    using CScrollableContainer::CScrollableContainer;

    /// The rows show the first entries. Replaces the content and goes back to the top.
    void build(Rows rows, std::vector<std::shared_ptr<Profile>> friends);
    const Rows& rows() const { return mFriendContainers; }
    void update(int dt) override;

private:
    /// Gives the row that entry and moves it to the entry's place.
    void updateContainer(FriendContainerCompact& row, int index);
    double pitch() const { return mRowHeight + FRIEND_SPACING; }

    Rows mFriendContainers;
    std::vector<std::shared_ptr<Profile>> mFriendData;
    double mRowHeight = 0;
};

} // namespace vespry
