#pragma once

#include "base/OrderedMap.h"
#include "engine/particles/ParticleSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class TaskSender;

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

/// What particles look like: a kind, which names their configuration, and a texture.
struct ParticleLook {
    /// With the kind's default texture.
    explicit ParticleLook(std::string particleKind);

    std::string kind;
    std::string texture;
    std::string group;

    /// A new system of this look.
    ParticleSystemPtr make() const;
    /// Readies a used system, or replaces it if there is none or it went down with the screen that it was on.
    void renew(ParticleSystemPtr& system) const;
};

/// Starts the system on the clock; once it has played out it leaves the clock and its parent.
void play(ParticleSystem& system, double seconds);
/// Clears the system and takes it off the clock. It stays where it is.
void halt(ParticleSystem& system);

/// Particle systems by their look. One without a parent is free, and keeps the settings of its last use.
class ParticlePool {
public:
    explicit ParticlePool(TaskSender& sender) : mSender(sender) {}

    ParticleSystemPtr getParticleSystem(const ParticleLook& look);
    /// The first of that look and name that is in use, or null.
    ParticleSystemPtr findParticleSystem(const std::string& name, const ParticleLook& look) const;
    /// The particle cap that a kind's configuration gives, once a system of it has been asked for.
    int configuredCap(const std::string& kind) const { return mConfiguredCaps.get(kind); }

    /// Frees every system at once.
    void recallAll();

private:
    TaskSender& mSender;
    OrderedMap<std::vector<ParticleSystemPtr>> mSystems;
    OrderedMap<int> mConfiguredCaps;
};

} // namespace vespry
