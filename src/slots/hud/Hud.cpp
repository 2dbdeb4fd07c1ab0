/*
 * Common ground of the HUDs: it picks the layer for the place, builds the bar, locks its elements
 * and leads back to the lobby. buildBar has to run before anything is added, since it makes the
 * canvas and the composer that the other build steps use. The numbers come from the persistence
 * facade at each call.
 */
#include "slots/hud/Hud.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CNumberField.h"
#include "core/notification/CNotificationTask.h"
#include "engine/display/Button.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"

#include <algorithm>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

Hud::Hud(Place place) : CDrawable(SlotsComponentName::HUD), mPlace(place) {
    on(ACTION_LOCK_UI, [this](const CNotificationData& data) { setLocked(data, true); });
    on(ACTION_UNLOCK_UI, [this](const CNotificationData& data) { setLocked(data, false); });
}

void Hud::extendedInit() {
    CDrawable::extendedInit();
    mLayer = mPlace == Place::LOBBY ? CLayerMng::LAYER_UI : CLayerMng::LAYER_HUD;
    mLayerAlign = mPlace == Place::LOBBY ? CLayerMng::BOTTOM_CENTER : CLayerMng::CENTER;
}

void Hud::extendedNotify(Task task, CNotificationData* data) {
    CDrawable::extendedNotify(task, data);
    // Sent after the base class has had the task, so listeners are told once it has been handled.
    if (mPlace == Place::MACHINE && task != RESIZE)
        send(UPDATED_HUD_VALUES);
}

ProfilePlayer& Hud::player() {
    return *PersistenceFacade::getInstance().getProfilePlayer();
}

// With a master area of 1024 by 768, "HudBottomCompact" becomes "HudBottomCompact1024x768", so
// each size needs a layout of its own.
std::string Hud::sizedLayout(const std::string& name) {
    const CLayerMng& layers = CLayerMng::getInstance();
    return name + std::to_string(toInt(layers.getWidth())) + "x" + std::to_string(toInt(layers.getHeight()));
}

bool Hud::hasFreeSpins() {
    return PersistenceFacade::getInstance().getMachinePersistance()->freeSpins > 0;
}

void Hud::buildBar(const std::string& layout) {
    mCanvas = create<Sprite>();
    mCanvas->setName("hud_bar");
    mComposer = std::make_unique<CLayoutComposer>(layout, ResourceConstants::GROUP_HUD);
    addSprite("area_hud", mPlace == Place::MACHINE ? "area_machine_bar" : "");
}

std::shared_ptr<CNumberField> Hud::addCounter(const std::string& area, double value) {
    return addNumberField(area, value, SlotsEffectsConstants::NF_SET_LENGTH);
}

void Hud::registerCounter(const std::shared_ptr<CNumberField>& counter, const std::string& name) {
    // setLocked compares names too, so a lock has to list the counter by this new name.
    counter->setName(name);
    CUIMng::getInstance().registerElement(counter);
}

void Hud::returnToLobby() {
    // The machine is remembered before the change of state is requested, so the lobby can find it
    // selected.
    player().setLobbySelectedMachine(player().getGameDefinition());
    send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
}

// Looks only at direct children of the canvas. An element "all" matches each of them, otherwise
// the names must be equal.
void Hud::setLocked(const CNotificationData& data, bool locked) {
    for (const DisplayObjectPtr& child : mCanvas->children()) {
        const bool named = std::ranges::any_of(data["elements"].list(), [&](const Value& element) {
            return element.toText() == "all" || element.toText() == child->name();
        });
        if (named)
            child->setTouchable(!locked && std::dynamic_pointer_cast<Button>(child));
    }
}

} // namespace vespry
