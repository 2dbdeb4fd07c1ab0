#pragma once

#include "engine/animation/Animatable.h"
#include "slots/popups/bonus/CollectPopup.h"

#include <memory>
#include <optional>
#include <string>

namespace vespry {

/// The timed bonus in full: the level's amount, a bonus for liking the game's page, and one for each neighbour up to a
/// cap. From its build on it refreshes itself once a second, open or not.
class PopupDailyBonus final : public CollectPopup, public Animatable {
public:
    PopupDailyBonus();

    void build();
    void updateAmounts();
    void advanceTime(double seconds) override;

protected:
    Amounts amounts() const override;

private:
    /// One of the three shares. While the player has not earned it, a button stands in for its amount.
    struct Share {
        std::shared_ptr<TextField> title;
        std::shared_ptr<TextField> value;
        DisplayObjectPtr coin;
        std::shared_ptr<CButtonExtended> button;

        void show(bool earned, double amount) const;
    };

    /// `suffix` ends the names of the share's elements.
    Share addShare(CLayoutComposer& composer, const std::string& suffix, const std::string& iconElement,
                   const std::string& icon, int titleId);
    std::shared_ptr<CButtonExtended> addSocialButton(CLayoutComposer& composer, const std::string& suffix, int labelId,
                                                     ButtonAction action);
    void onLikeTouch();
    void onInviteTouch();

    Share mBaseShare;
    std::optional<Share> mLikeShare;
    Share mFriendsShare;
    bool mIsFan = false;
    int mLikeBonus = 0;
    int mCapFriends = 0;
    double mUpdateTime = 0;
};

} // namespace vespry
