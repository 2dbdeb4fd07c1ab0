#pragma once

#include "slots/popups/rewards/RewardPopup.h"

#include <memory>
#include <string>

namespace vespry {

/// Announces free spins under a row of the symbol that won them. The machine waits until it has closed.
class PopupFreeSpins final : public RewardPopup {
public:
    /// `skin` is the group of the machine's art.
    explicit PopupFreeSpins(std::string skin) : RewardPopup(""), mSkin(std::move(skin)) {}

    void build(const std::string& texture, int images, int freeSpins);

private:
    std::shared_ptr<Sprite> createSymbolRow(const std::string& texture, int images, const Rect& box) const;

    std::string mSkin;
};

} // namespace vespry
