/*
 * Gathers the small services the effects share: lookups of the clock, quality and layer positions,
 * and ready-made pictures and texts. Whatever touches layers, sound or camera is not done here but
 * sent as a notification through the caller's sender. The functions keep no state of their own and
 * read the engine, profile and layer singletons anew at each call.
 */
#include "slots/effects/EffectSupport.h"

#include "core/config/Config.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/profile/Profile.h"

namespace vespry::EffectSupport {

AnimationClock& clock() {
    return Engine::current().clock();
}

// Without a profile the answer is high quality, so effects are not held back before one exists.
bool highQuality() {
    const Profile* profile = PersistenceFacade::getInstance().getProfile();
    return !profile || profile->highQuality();
}

void addToLayer(TaskSender& sender, int layer, CLayerMng::Align align, const DisplayObjectPtr& object) {
    sender.send(CNotificationTask::ADD_CHILD_IN_LAYER, {{"layer", layer}, {"align", align}, {"displayObject", object}});
}

void playSound(TaskSender& sender, const char* name) {
    sender.send(CNotificationTask::PLAY_SFX, {{"soundName", name}, {"group", ResourceConstants::GROUP_SOUND}});
}

// The message counts in frames, so the seconds are multiplied by the frames of one second.
void shakeCamera(TaskSender& sender, double amount, double seconds) {
    if (highQuality()) {
        sender.send(CNotificationTask::CAMERA_SHAKE,
                    {{"amount", amount}, {"frames", SlotsEffectsConstants::ONE_SECOND * seconds}});
    }
}

void tracePool(TaskSender& sender, std::string_view kind, std::string description) {
    if (!Config::DEBUG || Config::ONLINE_GAMEPLAY_MODE)
        return;
    const auto note = pooled<CNotificationData>();
    note->name = kind;
    note->description = std::move(description);
    note->set("channel", SlotsComponentName::EFFECT_MNG);
    sender.send(CNotificationTask::TRACE, note);
}

// Layer areas have their own origin: with an area offset of (100, 50), the stage point (300, 200)
// becomes (200, 150).
Point toArea(Point onStage, CLayerMng::Align align) {
    return onStage - CLayerMng::getInstance().getAlignmentGlobalOffset(align);
}

Point masterCenter() {
    const CLayerMng& layers = CLayerMng::getInstance();
    return {layers.getWidth() / 2, layers.getHeight() / 2};
}

// The child's own position is not added: a child 40 wide that lies at x = 100 gives 20. If there
// is no child, the result is the zero point.
Point lastChildCenter(const Sprite& container) {
    const auto child = container.childAt(container.numChildren() - 1);
    return child ? Point{child->width() / 2, child->height() / 2} : Point{};
}

std::shared_ptr<Image> centeredImage(const std::string& id, const std::string& group) {
    auto image = CResourceMng::getInstance().getImage(id, group);
    image->centerPivot();
    image->setTouchable(false);
    return image;
}

std::shared_ptr<TextField> winningText(double width, double height, std::string_view text, int size) {
    const std::string font = CResourceMng::getInstance().getFont(SlotsEffectsConstants::FONT_WINNING, size);
    auto field = create<TextField>(width, height, text, font, size);
    field->setWordWrap(false);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->centerPivot();
    return field;
}

} // namespace vespry::EffectSupport
