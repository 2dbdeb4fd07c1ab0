#pragma once

#include "core/notification/CNotificationData.h"

#include <memory>
#include <type_traits>

namespace vespry {

class CPopup;

/// A popup for the popup manager's queue.
class PopupNotificationData final : public CNotificationData {
public:
    template <class Popup>
    void setPopup(const std::shared_ptr<Popup>& queued, bool stacked = false, int delayMs = 0) {
        static_assert(std::is_base_of_v<CPopup, Popup>);
        set("popup", queued);
        set("stack", stacked);
        set("delay", delayMs);
    }

    const Property<std::shared_ptr<CPopup>> popup{this, "popup"};
    const Property<bool> stack{this, "stack"};
    /// Milliseconds until it may open.
    const Property<int> delay{this, "delay"};
};

} // namespace vespry
