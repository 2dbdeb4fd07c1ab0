#pragma once

#include "slots/effects/ParticlePool.h"

#include <memory>
#include <vector>

namespace vespry {

class CComponent;
class EffectNotificationData;

/// The effects that are one pooled particle system: it puts each kind where it belongs, and has trails follow the point
/// that their sender moves.
class ParticleEffects {
public:
    ParticleEffects(CComponent& owner, ParticlePool& pool) : mOwner(owner), mPool(pool) {}

    void start(const EffectNotificationData& request);
    /// Clears the system that bears the request's name.
    void stop(const EffectNotificationData& request);

    void followPoints();
    void forgetPoints() { mTrails.clear(); }

private:
    struct Trail {
        ParticleSystemPtr system;
        std::shared_ptr<const Point> point;
    };

    /// False for a kind that is not shown.
    bool place(const ParticleSystemPtr& system, const EffectNotificationData& request);
    void placeBurst(const ParticleSystemPtr& system, const EffectNotificationData& request);
    void placeFlight(const ParticleSystemPtr& system, const EffectNotificationData& request);
    void placeShower(const ParticleSystemPtr& system, const EffectNotificationData& request, Point position);
    void placeTwister(const ParticleSystemPtr& system, const EffectNotificationData& request);
    void fitCapToDevice(ParticleSystem& system, const std::string& kind) const;

    CComponent& mOwner;
    ParticlePool& mPool;
    std::vector<Trail> mTrails;
};

} // namespace vespry
