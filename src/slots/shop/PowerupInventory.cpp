/*
 * Shows how many of each power-up the player owns and animates newly bought ones into their slots.
 * Each slot has a hidden flyer, which is a child of the tab so that it can cross the whole page. A
 * purchase takes a flyer through fly, move and land, each stage started by the end of the tween
 * before it. The stages share the slot's one flight tween, and the callbacks look the slot up
 * again by sku and stop once the inventory is disposed. Amounts are read from the player's profile
 * and are never added up here.
 */
#include "slots/shop/PowerupInventory.h"

#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/notification/TaskSender.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinition.h"
#include "slots/rules/PowerupPackItemDefinition.h"

#include <string>

namespace vespry {

namespace {

constexpr double FLYER_FONT_SIZE = 24;
constexpr double FLYER_AMOUNT_SHIFT = 10;
// The bounce has two legs of this length, out and back, so together they take half as long as the
// move to the slot.
constexpr double BOUNCE_SECONDS = PowerupInventory::MOVE_SECONDS / 4;

AnimationClock& clock() {
    return Engine::current().clock();
}

// Without a player profile the amount is 0, so the slots show as not owned.
int ownedAmount(const std::string& sku) {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    return player ? player->getPowerupAmount(sku) : 0;
}

} // namespace

PowerupInventory::PowerupInventory(Sprite& tab, CLayoutComposer& tabLayout, CLayoutComposer& slotLayout,
                                   const std::vector<std::shared_ptr<const PowerupDefinition>>& powerups)
    : mTab(tab) {
    const CLayoutArea area = tabLayout.getArea("area_inventory");
    const CLayoutArea slot = slotLayout.getArea("area_bg");
    // Each column has one gap, split between its two sides: 4 columns of 200 in 1000 would give
    // gaps of 50 and slots at 25, 275, 525 and 775. Vertically there is a full gap above, below
    // and between the rows.
    const double gapX = (area.width - INVENTORY_COLS * slot.width) / INVENTORY_COLS;
    const double gapY = (area.height - INVENTORY_ROWS * slot.height) / (INVENTORY_ROWS + 1.0);

    mInventory = tab.addChild(tabLayout.getTiledSprite("area_bg$inventory", "area_bg"));
    mInventory->setName("inventory");
    int index = 0;
    for (const auto& powerup : powerups) {
        const int column = index % INVENTORY_COLS;
        // The row starts again from 0 after the last one, so the grid has distinct places for
        // INVENTORY_COLS times INVENTORY_ROWS power-ups.
        const int row = index / INVENTORY_COLS % INVENTORY_ROWS;
        buildSlot(slotLayout, *powerup, {gapX / 2 + column * (gapX + slot.width), gapY + row * (gapY + slot.height)});
        ++index;
    }
}

PowerupInventory::~PowerupInventory() = default;

void PowerupInventory::buildSlot(CLayoutComposer& slotLayout, const PowerupDefinition& powerup, Point place) {
    Slot& slot = mSlots[powerup.getSku()];
    slot.sprite = mInventory->addChild(create<Sprite>());
    slot.sprite->setName(powerup.getSku());
    slot.sprite->setPosition(place);

    slot.icon = slot.sprite->addChild(
        slotLayout.getImageAndAdjustSize("icon_powerup", powerup.getIconId(), CResourceConstants::GROUP_POPUPS, false));
    SpriteUtils::changePivotWithoutChangingPosition(*slot.icon);
    slot.icon->setName("icon");
    // Read after the layout has fitted the icon to its size. The bounce has to come back to this
    // scale, which need not be 1.
    slot.iconScale = slot.icon->scaleX();
    slot.sprite->addChild(slotLayout.getImageWithoutPooling("area_powerup_value"));
    slot.amount = slot.sprite->addChild(slotLayout.getTextField("text_powerup_value", ""));
    slot.amount->setName("amount");
    const std::string factor = powerup.getParamValue("factor").value_or("");
    slot.sprite->addChild(
        slotLayout.getTextField("text_powerup_name", SlotsStringUtils::getText(powerup.getName(), factor)));
    SpriteUtils::changePivotWithoutChangingPosition(*slot.sprite);
    slot.bounce = create<Tween>();
    // Needs the icon and the amount label, so it can only come after both are made.
    refreshSlot(powerup.getSku(), slot);
    buildFlyer(slotLayout, powerup, slot);
}

void PowerupInventory::buildFlyer(CLayoutComposer& slotLayout, const PowerupDefinition& powerup, Slot& slot) {
    slot.flyer = mTab.addChild(create<Sprite>());
    slot.flyer->setName(powerup.getSku() + "_tween");
    // A flyer passes over buttons, which must still receive the touches.
    slot.flyer->setTouchable(false);
    const auto icon = slot.flyer->addChild(
        slotLayout.getImageAndAdjustSize("icon_powerup", powerup.getIconId(), CResourceConstants::GROUP_POPUPS, false));
    icon->setName("icon");
    slot.flyerAmount = slot.flyer->addChild(slotLayout.getTextField("text_powerup_value", ""));
    slot.flyerAmount->setName("amount");
    slot.flyerAmount->setFontName(
        CResourceMng::getInstance().getFont(ResourceConstants::FONT_GROBOLD, FLYER_FONT_SIZE));
    slot.flyerAmount->setFontSize(FLYER_FONT_SIZE);
    slot.flyerAmount->setX(slot.flyerAmount->x() - FLYER_AMOUNT_SHIFT);
    const Point middle = icon->bounds().center();
    // With the pivot in the middle of the icon, the flyer's position is the icon's centre, which
    // is what move aims at the centre of the slot's icon.
    slot.flyer->setPivot(middle.x, middle.y);
    slot.flyer->setVisible(false);
    slot.flight = create<Tween>();
}

// To be called after the tab's other children have been added, since the flyers are made together
// with the slots.
void PowerupInventory::raiseFlyers() {
    for (const auto& [sku, slot] : mSlots)
        mTab.moveToTop(slot.flyer);
}

void PowerupInventory::refresh() {
    for (auto& [sku, slot] : mSlots)
        refreshSlot(sku, slot);
}

void PowerupInventory::refreshSlot(const std::string& sku, Slot& slot) {
    const int amount = ownedAmount(sku);
    slot.amount->setText(std::to_string(amount));
    slot.icon->setColor(amount > 0 ? WHITE : Color(NOT_OWNED_TINT));
}

// Starts one flight for each power-up of the variant that has a slot and skips the rest. The
// sender is captured by reference and used on landing, so it must outlive the flights.
void PowerupInventory::fly(const PowerupPackItemDefinition& variant, Point start, TaskSender& sender) {
    int order = 0;
    for (const auto& [sku, count] : variant.getPowerups()) {
        Slot* slot = mSlots.find(sku);
        if (!slot)
            continue;
        Sprite& flyer = *slot->flyer;
        slot->flyerAmount->setText(std::to_string(count));
        flyer.setPosition(start.x + flyer.pivotX() / 2, start.y);
        flyer.setAlpha(0);
        flyer.setScale(0);
        flyer.setVisible(true);
        // A purchase that lands on flights still under way starts them again from here.
        slot->flight->reset(flyer, FX_LENGHT / 2).fadeTo(1).scaleTo(1).setDelay(order++ * FX_LENGHT);
        slot->flight->onComplete(flyer.lifetime(), [this, &sender, sku = sku, count = count] {
            if (Slot* flying = mSlots.find(sku); flying && !mDisposed)
                move(sku, *flying, count, sender);
        });
        clock().add(*slot->flight);
    }
}

void PowerupInventory::move(const std::string& sku, Slot& slot, int count, TaskSender& sender) {
    // Measured in the tab's space, because the flyer is the tab's child while the icon sits inside
    // a slot.
    const Point target = slot.icon->boundsIn(mTab).center();
    slot.flight->reset(*slot.flyer, MOVE_SECONDS, Easing::IN).moveTo(target.x, target.y);
    slot.flight->onComplete(slot.flyer->lifetime(), [this, &sender, sku, count] {
        if (Slot* landing = mSlots.find(sku); landing && !mDisposed)
            land(sku, *landing, count, sender);
    });
    clock().add(*slot.flight);
}

// The slot shows the amount the profile holds at this moment, so the new power-ups must be
// credited before the flyer lands. The count serves only for the "+" text.
void PowerupInventory::land(const std::string& sku, Slot& slot, int count, TaskSender& sender) {
    slot.flyer->setVisible(false);
    refreshSlot(sku, slot);

    // The growth is added to the icon's resting scale: from 0.5, a growth of 0.2 would lead to
    // 0.7. As the goal comes from iconScale and not from the current scale, landings in quick
    // succession do not enlarge the icon further and further.
    slot.bounce->reset(*slot.icon, BOUNCE_SECONDS, Easing::OUT).scaleTo(slot.iconScale + LANDING_GROWTH);
    slot.bounce->onComplete(slot.icon->lifetime(), [this, sku] {
        if (Slot* bouncing = mSlots.find(sku); bouncing && !mDisposed) {
            bouncing->bounce->reset(*bouncing->icon, BOUNCE_SECONDS, Easing::OUT).scaleTo(bouncing->iconScale);
            clock().add(*bouncing->bounce);
        }
    });
    clock().add(*slot.bounce);

    const TextField& amount = *slot.amount;
    const auto feedback = pooled<EffectNotificationData>();
    // In the slot's own space, since the slot is the container: half a label's width beyond the
    // amount's right edge, at mid-height. A label at x 10 with a width of 40 gives 70.
    feedback->beginPosition = Point{amount.x() + 1.5 * amount.width(), amount.y() + amount.height() / 2};
    feedback->container = slot.sprite;
    feedback->size = slot.icon->width();
    feedback->fontSize = FEEDBACK_FONT_SIZE;
    feedback->fontName = CResourceMng::getInstance().getFont(ResourceConstants::FONT_GROBOLD, FEEDBACK_FONT_SIZE);
    feedback->text = "+" + std::to_string(count);
    feedback->color = FEEDBACK_COLOR;
    feedback->time = FEEDBACK_SECONDS;
    feedback->transition = "linear";
    sender.send(SlotsNotificationTask::EFFECT_GOING_UP_FEEDBACK, feedback);
}

void PowerupInventory::dispose() {
    if (mDisposed)
        return;
    // Set before the tweens are finished, so that a callback run by finish starts no further
    // stage. It also makes a second dispose do nothing.
    mDisposed = true;
    for (auto& [sku, slot] : mSlots) {
        for (const auto& tween : {slot.flight, slot.bounce}) {
            tween->finish();
            clock().remove(*tween);
        }
    }
}

} // namespace vespry
