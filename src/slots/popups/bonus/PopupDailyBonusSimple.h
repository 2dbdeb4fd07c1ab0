#pragma once

#include "slots/popups/bonus/CollectPopup.h"

namespace vespry {

/// The timed bonus where there is no social platform: the level's amount alone.
class PopupDailyBonusSimple final : public CollectPopup {
public:
    PopupDailyBonusSimple();

    void build();

protected:
    void extendedOpenPreAnimation() override { showTotal(amounts()); }
};

} // namespace vespry
