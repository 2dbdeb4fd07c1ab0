/*
 * Keeps particle systems for reuse in one list per kind, group and texture, and runs them on the
 * clock. A system counts as free once it has no parent, so whoever is done with one must take it
 * out of its parent; play() sees to that when the system completes. halt() is the common clean-up
 * behind reuse, completion and recall.
 */
#include "slots/effects/ParticlePool.h"

#include "base/Xml.h"
#include "core/resources/CResourceMng.h"
#include "engine/animation/AnimationClock.h"
#include "slots/effects/EffectSupport.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/notification/SlotsEffectsList.h"

#include <algorithm>
#include <fmt/format.h>

namespace vespry {
namespace {

std::string poolKey(const ParticleLook& look) {
    return fmt::format("{}_{}_{}", look.kind, look.group, look.texture);
}

} // namespace

ParticleLook::ParticleLook(std::string particleKind)
    : kind(std::move(particleKind)),
      texture(SlotsEffectsList::getParticleTexture(kind)),
      group(ResourceConstants::GROUP_COMMON) {}

ParticleSystemPtr ParticleLook::make() const {
    CResourceMng& resources = CResourceMng::getInstance();
    return create<ParticleSystem>(resources.getXML(kind, ResourceConstants::GROUP_COMMON), kind,
                                  resources.getTexture(texture, group));
}

void ParticleLook::renew(ParticleSystemPtr& system) const {
    if (!system || system->isDisposed()) {
        system = make();
        return;
    }
    halt(*system);
    // The group may have been unloaded and loaded again since, which leaves the old texture blank.
    system->setTexture(CResourceMng::getInstance().getTexture(texture, group));
}

void play(ParticleSystem& system, double seconds) {
    // Negative means endless; zero does not.
    system.start(seconds < 0 ? ParticleSystem::ENDLESS : seconds);
    system.completed.connect(system.lifetime(), [&system] {
        halt(system);
        system.removeFromParent();
    });
    EffectSupport::clock().add(system);
}

// Drops the completed handlers too, so that the next play() of the same system does not add a
// second one.
void halt(ParticleSystem& system) {
    system.stop(/*clear=*/true);
    system.completed.disconnectAll();
    EffectSupport::clock().remove(system);
}

ParticleSystemPtr ParticlePool::getParticleSystem(const ParticleLook& look) {
    auto& systems = mSystems[poolKey(look)];
    // A disposed system qualifies even with a parent, and renew() then puts a new one in its slot.
    auto free = std::ranges::find_if(systems, [](const auto& each) { return !each->parent() || each->isDisposed(); });
    if (free == systems.end()) {
        free = systems.insert(free, look.make());
        // The cap is read while the system is new, before an effect overwrites its settings.
        mConfiguredCaps.set(look.kind, (*free)->settings().maxParticles);
    } else {
        look.renew(*free);
    }
    EffectSupport::tracePool(mSender, look.kind,
                             fmt::format("Pool Lenght: {} | texture: {}", systems.size(), look.texture));
    return *free;
}

ParticleSystemPtr ParticlePool::findParticleSystem(const std::string& name, const ParticleLook& look) const {
    for (const auto& system : mSystems.get(poolKey(look))) {
        if (system->parent() && system->name() == name)
            return system;
    }
    return nullptr;
}

void ParticlePool::recallAll() {
    // The systems stay listed for reuse. Those lent to other effects, such as the big win, are
    // recalled as well.
    for (const auto& [key, systems] : mSystems) {
        for (const auto& system : systems) {
            halt(*system);
            system->removeFromParent();
        }
    }
}

} // namespace vespry
