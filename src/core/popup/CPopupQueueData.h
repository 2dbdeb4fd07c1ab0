#pragma once

#include <memory>

namespace vespry {

class CPopup;

/// A popup that waits for its turn.
struct CPopupQueueData {
    /// Milliseconds left before it may open.
    int delay = 0;
    std::shared_ptr<CPopup> popup;
};

} // namespace vespry
