/*
 * Gives the decorations their container, their coin fountain and the handling of both. Heirs add
 * their own pictures and the fountain to the container, which the game places on its canvas.
 * `show` and `stop` both begin by removing the container's tweens, so the latest call wins.
 */
#include "slots/minigames/decorations/MGDecoration.h"

#include "base/Xml.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/minigames/MGUtils.h"
#include "slots/notification/SlotsEffectsList.h"

namespace vespry {

// The fountain is created here but not yet a child of the container. Being untouchable, the
// decoration takes no touches from the items around it.
MGDecoration::MGDecoration(std::optional<CLayoutArea> animArea, double stopSeconds)
    : mContainer(create<Sprite>()),
      mFountain(createParticles(SlotsEffectsList::PS_COINS_FOUNTAIN)),
      mAnimArea(std::move(animArea)),
      mStopSeconds(stopSeconds) {
    mContainer->setName("decoration");
    mContainer->setTouchable(false);
}

// The owner may have called `dispose` before, so the container can be disposed twice. `dispose` is
// final, hence no heir's version is missed here.
MGDecoration::~MGDecoration() {
    dispose();
}

std::shared_ptr<ParticleSystem> MGDecoration::createParticles(const std::string& kind) {
    using ResourceConstants::GROUP_COMMON;
    CResourceMng& resources = CResourceMng::getInstance();
    auto particles =
        create<ParticleSystem>(resources.getXML(kind, GROUP_COMMON), kind,
                               resources.getTexture(SlotsEffectsList::getParticleTexture(kind), GROUP_COMMON));
    particles->setName(kind);
    // Particles move only while the clock advances them.
    Engine::current().clock().add(particles);
    return particles;
}

void MGDecoration::show() {
    // A fade still running would go on lowering the alpha set below.
    Engine::current().clock().removeTweens(*mContainer);
    mContainer->setVisible(true);
    mContainer->setAlpha(1);
}

void MGDecoration::centerOn(const CLayoutArea& area) {
    // The scale carries its sign, so a mirrored area mirrors the decoration too.
    const Point scale = MGUtils::signedScale(area);
    mContainer->setPosition(MGUtils::centerOf(area));
    mContainer->setScaleX(scale.x);
    mContainer->setScaleY(scale.y);
}

void MGDecoration::stop(bool animated) {
    // This also cancels whatever an heir has hung on the end of a container tween.
    Engine::current().clock().removeTweens(*mContainer);
    if (animated)
        MGUtils::fadeOut(*mContainer, mStopSeconds);
    else
        mContainer->setAlpha(0);
    mFountain->stop(true);
}

void MGDecoration::endProgress(double seconds) {
    mFountain->start(seconds);
}

void MGDecoration::dispose() {
    mContainer->dispose();
}

} // namespace vespry
