#pragma once

#include "slots/popups/GamePopup.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// A medium popup that celebrates something, and may offer to share it.
class RewardPopup : public GamePopup {
protected:
    explicit RewardPopup(std::string_view name) : GamePopup(name) {}

    /// Only a player who is logged in through the social network can.
    static bool canShare();
    /// The button posts that feed, with the arguments filled into its caption, and closes the popup.
    void addShareButton(std::string feedSku, std::function<std::vector<std::string>()> captionArguments);

    void buildGraphics(const std::string& bgAsset, const std::string& gradientAsset) override;

private:
    void share(const std::string& feedSku, const std::vector<std::string>& captionArguments);
};

} // namespace vespry
