#pragma once

#include "slots/popups/GamePopup.h"

namespace vespry {

/// Asks the player to rate the game. Its button opens the store's review page and leaves the popup open.
class PopupRateUs final : public GamePopup {
public:
    PopupRateUs();

    /// Also places it.
    void build();

private:
    void onRate();
};

} // namespace vespry
