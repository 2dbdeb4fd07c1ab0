#pragma once

#include "base/OrderedMap.h"
#include "base/Xml.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespry {

/// What to track when a customizer button is shown or pressed.
struct PKCustomizerTrackingDef {
    std::string mEvent;
    std::string mGroup;
    std::string mLabel;
    std::string mProduct;
};

/// A button of a popup written on the server.
class PKCustomizerButtonDef {
public:
    static constexpr char TRACKING_ON_DISPLAY[] = "ondisplay";
    static constexpr char TRACKING_ON_CLICK[] = "onclick";

    explicit PKCustomizerButtonDef(const XmlNode& actionButton);

    const std::string& getLabel() const { return mLabel; }
    const std::string& getAction() const { return mAction; }
    /// A repeated name is numbered: sku, sku1, sku2.
    const OrderedMap<std::string>& getParams() const { return mParams; }
    const PKCustomizerTrackingDef* getTrackingEvent(std::string_view event) const {
        return mTrackingEvents.find(event);
    }

    /// The "url" parameter if it is an http or https address. The desktop's opener would also run local files.
    std::optional<std::string> getWebAddress() const;

private:
    void addParam(const std::string& name, const std::string& value);

    std::string mLabel;
    std::string mAction;
    OrderedMap<std::string> mParams;
    OrderedMap<PKCustomizerTrackingDef> mTrackingEvents;
};

} // namespace vespry
