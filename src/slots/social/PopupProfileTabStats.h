#pragma once

#include "core/notification/SubNotifyReceiver.h"
#include "engine/display/Sprite.h"

#include <string>

namespace vespry {

class CLayoutComposer;

/// The page of the profile popup: the player's picture and name, as they were at the build, and ten figures that
/// follow the profile.
class PopupProfileTabStats : public Sprite, public SubNotifyReceiver {
public:
    static constexpr char RESOURCE_ASSET[] = "PopupProfileTabStats";

    PopupProfileTabStats();

    void build();
    void refreshData();
    std::string getName() const override { return name(); }

private:
    void addFigure(CLayoutComposer& layout, const std::string& figure, int label);
    void showFigure(const std::string& figure, const std::string& value);
};

} // namespace vespry
