#pragma once

#include "slots/popups/GamePopup.h"

#include <memory>
#include <string_view>

namespace vespry {

/// The base of the two popups that hand out the timed bonus. Collect is the only way out, and what it collects is
/// worked out when the popup has closed.
class CollectPopup : public GamePopup {
protected:
    struct Amounts {
        int friends = 0;
        double coins = 0;
        double likeCoins = 0;
        double friendsCoins = 0;

        double total() const { return coins + likeCoins + friendsCoins; }
    };

    explicit CollectPopup(std::string_view name);

    /// Until the bonus is ready.
    static double secondsLeft();
    /// What collecting would give now. Here, the level's amount alone.
    virtual Amounts amounts() const;

    /// The first and the last step of a build.
    void composeIntroduction(CLayoutComposer& composer, std::string_view body);
    void finishWithTotal(CLayoutComposer& composer);
    void showTotal(const Amounts& amounts);

    void extendedClosePostAnimation() override;

private:
    void onCollect();

    std::shared_ptr<TextField> mTotalText;
    bool mHasCollected = false;
};

} // namespace vespry
