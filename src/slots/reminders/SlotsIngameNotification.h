#pragma once

#include "core/popup/ingame/CIngameNotification.h"

namespace vespry {

/// The game's look for a notification: a picture, a text and a button in a slim frame without a title, hanging by its
/// top-right corner.
class SlotsIngameNotification final : public CIngameNotification {
public:
    static constexpr char RESOURCE_ASSET[] = "LayoutNotificationPopup";
    static constexpr char RESOURCE_ASSET_JACKPOT[] = "LayoutJackpotNotificationPopup";

    using CIngameNotification::CIngameNotification;

    void build(const std::string& title, const std::string& text, bool closeButton = true) override;
    void setImage(std::shared_ptr<Image> image) override;
    /// The button is part of the content, so it also acts while the notification slides.
    void setButton(std::shared_ptr<CButtonExtended> button);

protected:
    void buildGraphics(const std::string& bgAsset, const std::string& gradientAsset) override;
    void extendedDestroy() override;

private:
    std::shared_ptr<CButtonExtended> mButton;
};

} // namespace vespry
