/*
 * Fills notification objects and sends them through the caller's TaskSender, for tracking and for
 * the effects on a card that unlocks. The two tracking functions read the player's profile for
 * what they add to the event. The unlock effect is one pooled object sent up to three times and
 * changed between the sends, so the order of its assignments matters.
 */
#include "slots/lobby/LobbyReports.h"

#include "core/definitions/DefinitionMng.h"
#include "core/display/CLayerMng.h"
#include "core/display/ui/CUIMng.h"
#include "core/tracking/PKMetricsConstants.h"
#include "engine/display/Image.h"
#include "slots/flow/UIConstants.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/GameMetricsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinition.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/MachineDefinition.h"

namespace vespry::LobbyReports {

using CNotificationTask::TRACK;
using namespace SlotsNotificationDataFactory;
using namespace SlotsNotificationTask;

namespace {

constexpr double EXPLOSION_SECONDS = 1;
constexpr Point LEFT_EDGE_MIDDLE{0, 0.5};

} // namespace

void trackMachineEntered(TaskSender& sender, const MachineDefinition& machine) {
    const auto room = getTrackingNotificationObject();
    room->group = PKMetricsConstants::GROUP_GAME;
    room->event = PKMetricsConstants::EVENT_ROOM;
    room->label = machine.getAssetsGroup();
    // Without a definition for the level's highest bet the event still goes out, only with no
    // product set.
    if (const auto maxBet = findDef<BetDefinition>(Lobby::player().getXPLevelDef()->getMaxBetSku()))
        room->product = numberToText(maxBet->getValue());
    sender.send(TRACK, room);

    const auto entered = getTrackingFlurryNotificationObject();
    entered->event = GameMetricsConstants::FLURRY_EVENT_MACHINE_ENTERED;
    entered->params().set("machineName", machine.getAssetsGroup());
    sender.send(TRACK, entered);
}

void trackRealMoneyClick(TaskSender& sender) {
    const auto click = getTrackingNotificationObject();
    click->group = PKMetricsConstants::GROUP_GAME;
    click->event = GameMetricsConstants::EVENT_RMG_CLICK;
    click->label = Lobby::realMoneyPlayerLabel();
    sender.send(TRACK, click);
}

void showMachineUnlockEffect(TaskSender& sender, const MachineContainer& card) {
    const Rect logo = card.logo().bounds();
    // The logo's bounds are in the card's coordinates, while the effect begins at a global point.
    const Point center = card.localToGlobal(logo.center());

    const auto effect = pooled<EffectNotificationData>();
    effect->layer = CLayerMng::LAYER_OVER_POPUP;
    effect->set("width", logo.width);
    effect->set("height", logo.height);
    effect->beginPosition = center;
    effect->time = UNLOCK_CELEBRATION_SECONDS;
    effect->type = SlotsEffectsList::GOD_RAYS;
    sender.send(EFFECT_TEXTURE, effect);

    if (Config::SHIT_DEVICE_MEMORY_USAGE) {
        // Only the time and type change here; layer, size and start stay as they were set for the
        // rays.
        effect->time = EXPLOSION_SECONDS;
        effect->type = SlotsEffectsList::PS_EXPLOSION;
        sender.send(EFFECT_PARTICLE_SYSTEM, effect);
    }

    const CUIMng& elements = CUIMng::getInstance();
    // The coins need a target, so they are left out while the balance is not registered. The time
    // is not set again: it is 1 second after an explosion and 1.5 seconds without one.
    if (elements.isElementRegistered(UIConstants::HUD_COINS_BALANCE)) {
        effect->type = SlotsEffectsList::PS_WINNER;
        effect->beginPosition = center;
        effect->endPosition = elements.getObjectGlobalPosition(UIConstants::HUD_COINS_BALANCE, LEFT_EDGE_MIDDLE);
        sender.send(EFFECT_PARTICLE_SYSTEM, effect);
    }
}

} // namespace vespry::LobbyReports
