#pragma once

#include "core/display/CDrawable.h"

#include <memory>
#include <string>

namespace vespry {

class ProfilePlayer;

/// What the three HUDs share: the component name, of which there is one at a time, the bar, the tutorial's locks, and
/// on a machine the way back to the lobby and the `UPDATED_HUD_VALUES` that follows every task.
class Hud : public CDrawable {
protected:
    enum class Place { LOBBY, MACHINE };

    explicit Hud(Place place);

    void extendedInit() override;
    void extendedUpdate(int) override {}
    void extendedUnbuild() override { releaseCanvas(); }
    void extendedNotify(Task task, CNotificationData* data) override;

    /// A HUD keeps no numbers of its own.
    static ProfilePlayer& player();
    /// Appends the master area's size.
    static std::string sizedLayout(const std::string& name);
    static bool hasFreeSpins();

    /// Makes canvas and composer, and puts the bar on the canvas.
    void buildBar(const std::string& layout);
    std::shared_ptr<CNumberField> addCounter(const std::string& area, double value);
    /// Renames the counter and makes it the place where flying rewards of that name land.
    static void registerCounter(const std::shared_ptr<CNumberField>& counter, const std::string& name);
    void returnToLobby();

private:
    void setLocked(const CNotificationData& data, bool locked);

    Place mPlace;
};

} // namespace vespry
