/*
 * Turns each request into notifications for the caller's TaskSender; nothing is played or drawn
 * here. The sound and effect builders take data objects from a pool and fill the common fields,
 * and the public functions add places or flags before they send. No state is kept between calls,
 * so a cue can't be taken back through these functions.
 */
#include "slots/machine/MachineCues.h"

#include "core/config/Config.h"
#include "core/notification/PopupNotificationData.h"
#include "core/notification/SoundNotificationData.h"
#include "core/notification/TaskSender.h"
#include "core/popup/CPopup.h"
#include "engine/display/Sprite.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"

namespace vespry::MachineCues {

using namespace SlotsEffectsConstants;
using namespace SlotsEffectsList;
using SlotsNotificationTask::EFFECT_PARTICLE_SYSTEM;
using SlotsNotificationTask::EFFECT_TEXTURE;

namespace {

constexpr double DUST_SECONDS = 1;
constexpr double ANCHOR_SECONDS = 2;
constexpr double TWISTER_SECONDS = 1;
constexpr double ENDLESS = -1;
constexpr char EASTER_EGG_SOUND[] = "fx_quake";

Pooled<SoundNotificationData> sound(std::string_view name, std::string_view group) {
    auto data = pooled<SoundNotificationData>();
    data->soundName = name;
    data->group = group;
    return data;
}

// Without a container the field is left as the pool delivered it and is not set to null.
Pooled<EffectNotificationData> effect(std::string_view type, double seconds,
                                      const std::shared_ptr<Sprite>& container = nullptr) {
    auto data = pooled<EffectNotificationData>();
    data->type = type;
    data->time = seconds;
    if (container)
        data->container = container;
    return data;
}

} // namespace

void playSound(TaskSender& sender, std::string_view name, std::string_view group) {
    sender.send(CNotificationTask::PLAY_SFX, sound(name, group));
}

void playMusic(TaskSender& sender, std::string_view name, std::string_view group, bool force) {
    const auto music = sound(name, group);
    // Written on every call, so a plain request says false explicitly.
    music->force = force;
    sender.send(CNotificationTask::PLAY_MUSIC, music);
}

void openPopup(TaskSender& sender, const std::shared_ptr<CPopup>& popup, int delay) {
    // Centred on the master area, whatever the size of the stage. Dividing by 2.0 keeps halves: a
    // height of 601 gives 300.5.
    popup->setPosition(Config::MASTER_WIDTH / 2.0, Config::MASTER_HEIGHT / 2.0);
    const auto request = pooled<PopupNotificationData>();
    request->setPopup(popup, false, delay);
    sender.send(CNotificationTask::ENQUEUE_POPUP, request);
}

void shakeCamera(TaskSender& sender) {
    sender.send(CNotificationTask::CAMERA_SHAKE, {{"amount", HOT_MODE_SHAKE}, {"frames", ONE_SECOND}});
}

void raiseDust(TaskSender& sender, const std::shared_ptr<Sprite>& reel, Point place) {
    const auto dust = effect(PS_DUST, DUST_SECONDS, reel);
    dust->endPosition = place;
    sender.send(EFFECT_PARTICLE_SYSTEM, dust);
    if (Config::SHIT_DEVICE_MEMORY_USAGE) {
        // The same data object goes out a second time with only its type changed, so the quake
        // shares the dust's reel, place and duration.
        dust->type = PS_QUAKE;
        sender.send(EFFECT_PARTICLE_SYSTEM, dust);
    }
}

void showAnchor(TaskSender& sender, Point centre) {
    const auto anchor = effect(ANCHOR, ANCHOR_SECONDS);
    anchor->beginPosition = centre;
    sender.send(EFFECT_TEXTURE, anchor);
}

void showTwister(TaskSender& sender, Point from, Point to) {
    const auto twister = effect(PS_TWISTER, TWISTER_SECONDS);
    twister->beginPosition = from;
    twister->endPosition = to;
    sender.send(EFFECT_PARTICLE_SYSTEM, twister);
}

// Both effects hang on the cell and start together, but the sparks get half the time of the rays.
void celebrate(TaskSender& sender, const std::shared_ptr<Sprite>& cell) {
    sender.send(EFFECT_TEXTURE, effect(GOD_RAYS, FIGURE_EFFECT, cell));
    sender.send(EFFECT_PARTICLE_SYSTEM, effect(PS_EXPLOSION, FIGURE_EFFECT / 2, cell));
}

void lightFire(TaskSender& sender, const std::shared_ptr<Sprite>& container, Point place) {
    // No handle is returned and the duration has no end, so whoever ends the power-up must also
    // put the fire out by another route.
    const auto fire = effect(PS_FIRE, ENDLESS, container);
    fire->beginPosition = place;
    sender.send(EFFECT_PARTICLE_SYSTEM, fire);
}

void announceEasterEgg(TaskSender& sender, const std::shared_ptr<Sprite>& canvas) {
    shakeCamera(sender);
    playSound(sender, EASTER_EGG_SOUND, ResourceConstants::GROUP_SOUND);
    const auto text = effect(EASTER_EGG, SPIN_WIN_LENGTH / 2, canvas);
    const Rect box = canvas->localBounds();
    const double middle = box.x + box.width / 2;
    // The text gets two places on the vertical middle line, at two thirds and one third of the
    // canvas height: for bounds 800 wide and 600 high, starting at 0, these are (400, 400) and
    // (400, 200).
    text->beginPosition = Point{middle, box.height * 2 / 3};
    text->supportPosition = Point{middle, box.height / 3};
    text->value = 0;
    sender.send(EFFECT_TEXTURE, text);
}

} // namespace vespry::MachineCues
