#pragma once

#include "core/popup/CTabbedPopup.h"
#include "slots/flow/PopupTabs.h"

#include <memory>

namespace vespry {

class PopupProfileTabStats;

/// The player's statistics, full screen. They are read anew at every opening.
class PopupProfile : public CTabbedPopup {
public:
    static constexpr int TAB_STATS = ProfileTab::STATS;
    static constexpr int TAB_COUNT = 1;

    PopupProfile();

    void build();

protected:
    void extendedOpenPreAnimation() override;
    void extendedOpenPostAnimation() override;
    void extendedUpdate(int /*dt*/) override {}
    void extendedClosePreAnimation() override;
    void extendedDestroy() override;

private:
    std::shared_ptr<PopupProfileTabStats> mTabStats;
};

} // namespace vespry
