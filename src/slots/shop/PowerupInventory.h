#pragma once

#include "base/Geometry.h"
#include "base/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CLayoutComposer;
class Image;
class PowerupDefinition;
class PowerupPackItemDefinition;
class Sprite;
class TaskSender;
class TextField;
class Tween;

/// The power-ups tab's grid of what the player owns, two rows of four slots, and the flights that carry the
/// power-ups of a bought pack into it. Slots, flyers and tweens are made once and reused for every purchase.
class PowerupInventory {
public:
    static constexpr int INVENTORY_ROWS = 2;
    static constexpr int INVENTORY_COLS = 4;
    /// Seconds: a flyer fades in for half of it, and each further one starts this much later.
    static constexpr double FX_LENGHT = 0.5;
    static constexpr double MOVE_SECONDS = 2 * FX_LENGHT;
    static constexpr double LANDING_GROWTH = 0.2;
    static constexpr unsigned NOT_OWNED_TINT = 0x555555;
    static constexpr unsigned FEEDBACK_COLOR = 0xC3EB4A;
    static constexpr int FEEDBACK_FONT_SIZE = 16;
    static constexpr double FEEDBACK_SECONDS = 2;

    /// Adds the background with its slots to the tab, and the flyers above it.
    PowerupInventory(Sprite& tab, CLayoutComposer& tabLayout, CLayoutComposer& slotLayout,
                     const std::vector<std::shared_ptr<const PowerupDefinition>>& powerups);
    ~PowerupInventory();

    /// Puts the flyers back over whatever the tab has added since.
    void raiseFlyers();
    /// Every slot from the profile.
    void refresh();
    /// Flies each power-up of the variant from `start`, a point of the tab, to its slot, one after another;
    /// each landing shows the slot's new amount and sends the rising "+n" through `sender`.
    void fly(const PowerupPackItemDefinition& variant, Point start, TaskSender& sender);
    /// Lands every flight at once, and nothing moves any more.
    void dispose();

    const std::shared_ptr<Sprite>& background() const { return mInventory; }

private:
    struct Slot {
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<Image> icon;
        std::shared_ptr<TextField> amount;
        double iconScale = 1;
        std::shared_ptr<Tween> bounce;
        std::shared_ptr<Sprite> flyer;
        std::shared_ptr<TextField> flyerAmount;
        std::shared_ptr<Tween> flight;
    };

    void buildSlot(CLayoutComposer& slotLayout, const PowerupDefinition& powerup, Point place);
    void buildFlyer(CLayoutComposer& slotLayout, const PowerupDefinition& powerup, Slot& slot);
    void refreshSlot(const std::string& sku, Slot& slot);
    void move(const std::string& sku, Slot& slot, int count, TaskSender& sender);
    void land(const std::string& sku, Slot& slot, int count, TaskSender& sender);

    Sprite& mTab;
    std::shared_ptr<Sprite> mInventory;
    /// By the power-up's sku, in the grid's order.
    OrderedMap<Slot> mSlots;
    bool mDisposed = false;
};

} // namespace vespry
