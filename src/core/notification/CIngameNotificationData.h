#pragma once

#include "core/notification/CNotificationData.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vespry {

class Image;

/// A small popup to show over the game.
class CIngameNotificationData final : public CNotificationData {
public:
    /// A layout and two effects of `CPopup`.
    Text layout{this, "layout"};
    Property<int> openEffect{this, "openEffect"};
    Property<int> closeEffect{this, "closeEffect"};
    Text title{this, "title"};
    Text text{this, "text"};
    Property<double> x{this, "x"};
    Property<double> y{this, "y"};
    Property<std::shared_ptr<Image>> image{this, "image"};
    Property<bool> closeButtonActive{this, "closeButtonActive"};
    /// Milliseconds until it may open, and until it closes by itself.
    Property<double> delay{this, "delay"};
    Property<double> timeout{this, "timeout"};

    Text buttonAsset{this, "buttonAsset"};
    Text buttonAssetGroup{this, "buttonAssetGroup"};
    Text buttonText{this, "buttonText"};
    Text buttonFontName{this, "buttonFontName"};
    Property<int> buttonFontSize{this, "buttonFontSize"};
    Property<std::uint32_t> buttonFontColor{this, "buttonFontColor"};
    Property<std::function<void()>> buttonCallback{this, "buttonCB"};

    Text trackingGroup{this, "trackingGroup"};
    Text trackingEvent{this, "trackingEvent"};
    Text trackingProduct{this, "trackingProduct"};

    /// Parameters for the button. They are no entries, so `clone` leaves them behind.
    ValueMap& buttonCustomParams() { return mButtonCustomParams; }
    const ValueMap& buttonCustomParams() const { return mButtonCustomParams; }

    void dispose() override;

private:
    void setDefaults() override;

    ValueMap mButtonCustomParams;
};

} // namespace vespry
