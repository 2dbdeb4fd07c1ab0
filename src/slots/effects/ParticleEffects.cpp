/*
 * Shows a requested effect as one particle system borrowed from the pool. start() takes a system
 * for the request's look, place() sets its position, settings and parent according to the kind,
 * and play() then runs it until its time is up. Having a parent is what marks a system as in use,
 * both for the pool and for the trails kept here. followPoints() has to be called regularly for
 * trails to move with their sender's point.
 */
#include "slots/effects/ParticleEffects.h"

#include "core/component/CComponent.h"
#include "core/config/Config.h"
#include "core/notification/CMessageCenter.h"
#include "engine/display/Sprite.h"
#include "slots/effects/EffectSupport.h"
#include "slots/effects/Tornado.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <cmath>

namespace vespry {
namespace {

using namespace EffectSupport;
using namespace SlotsEffectsList;

/// In points a second.
constexpr double FLIGHT_SPEED = 750;
/// A flight without a time emits for a second for each this many points.
constexpr double FLIGHT_POINTS_PER_SECOND_EMITTED = 2000;
constexpr double COIN_RAIN_SHAKE_SECONDS = 1.5;
constexpr int TORNADO_SPIRALS = 15;

// start() and stop() both build the look here, since the pool files systems under it: a stop
// request must carry the same asset and group as the start, or nothing is found.
ParticleLook lookOf(const EffectNotificationData& request) {
    ParticleLook look(request.type());
    look.texture = request.particleAsset.valueOr(look.texture);
    look.group = request.particleAssetGroup.valueOr(look.group);
    return look;
}

Point flightPath(const EffectNotificationData& request) {
    return request.endPosition() - request.beginPosition();
}

// A winner flight without a time (NaN) emits in proportion to its distance: a path of (600, 800)
// is 1000 points long and gives 1000 / 2000 = 0.5 seconds.
double emissionSeconds(const EffectNotificationData& request) {
    if (request.type() == PS_WINNER && std::isnan(request.time()))
        return flightPath(request).length() / FLIGHT_POINTS_PER_SECOND_EMITTED;
    return request.time();
}

} // namespace

void ParticleEffects::start(const EffectNotificationData& request) {
    const auto system = mPool.getParticleSystem(lookOf(request));
    // A reused system may still be listed with the point of its last trail. Once it has a parent
    // again followPoints() would no longer drop it, and the new effect would chase the old point.
    std::erase_if(mTrails, [&](const Trail& trail) { return trail.system == system; });
    system->setName(request["name"].toText());
    if (place(system, request))
        play(*system, emissionSeconds(request));
}

void ParticleEffects::stop(const EffectNotificationData& request) {
    if (const auto system = mPool.findParticleSystem(request["name"].toText(), lookOf(request))) {
        halt(*system);
        system->removeFromParent();
    }
}

void ParticleEffects::followPoints() {
    std::erase_if(mTrails, [](const Trail& trail) { return !trail.system->parent(); });
    for (const auto& trail : mTrails)
        trail.system->setEmitter(*trail.point);
}

bool ParticleEffects::place(const ParticleSystemPtr& system, const EffectNotificationData& request) {
    const std::string kind = request.type();
    const auto container = request.container();
    const int overHud = request.layer.valueOr(CLayerMng::LAYER_OVER_HUD);

    if (kind == PS_HOT_MACHINE || kind == PS_EXPLOSION) {
        placeBurst(system, request);
    } else if (kind == PS_TRAIL) {
        // A sender that wants to be followed passes a shared point, which followPoints() reads
        // again and again. A plain position sets the emitter once.
        const auto point = request["endPosition"].as<Point>();
        system->setEmitter(point ? *point : request.endPosition());
        if (point)
            mTrails.push_back({system, point});
        container->addChild(system);
    } else if (kind == PS_STOPPER) {
        system->setPosition(lastChildCenter(*container));
        system->settings().emitterVariance = {container->width() / 3, container->height() / 3};
        fitCapToDevice(*system, kind);
        container->addChild(system);
    } else if (kind == PS_WINNER) {
        placeFlight(system, request);
    } else if (kind == PS_COINS) {
        const Point target = toArea(request.endPosition(), CLayerMng::CENTER);
        // Both heights must be in the same coordinates, so the target is converted first; the
        // begin position is taken as already in the centre area. From y = -50 to y = 250 the
        // radius is 300.
        system->settings().maxRadius.value = std::abs(target.y - request.beginPosition().y);
        placeShower(system, request, target);
    } else if (kind == PS_COINS_RAIN) {
        placeShower(system, request, request.endPosition());
        shakeCamera(mOwner, SlotsEffectsConstants::BIG_WIN_SHAKE, COIN_RAIN_SHAKE_SECONDS);
    } else if (kind == PS_DUST || kind == PS_QUAKE) {
        system->setPosition(request.endPosition());
        fitCapToDevice(*system, kind);
        addToLayer(mOwner, overHud, CLayerMng::TOP_LEFT, system);
    } else if (kind == PS_COINS_VS_CINEMATIC || kind == PS_COINS_VS_CINEMATIC_OPPONENT) {
        system->setPosition(request.beginPosition());
        container->addChild(system);
    } else if (kind == PS_FIREWORK) {
        system->setPosition(toArea(request.beginPosition(), CLayerMng::CENTER));
        addToLayer(mOwner, overHud, CLayerMng::CENTER, system);
    } else if (kind == PS_TWISTER) {
        placeTwister(system, request);
    } else {
        return false;
    }
    return true;
}

void ParticleEffects::placeBurst(const ParticleSystemPtr& system, const EffectNotificationData& request) {
    if (const auto container = request.container()) {
        system->setPosition(request.beginPosition.valueOr(lastChildCenter(*container)));
        container->addChildAt(system, 0);
    } else {
        system->setPosition(request.beginPosition());
        addToLayer(mOwner, request.layer.valueOr(CLayerMng::LAYER_OVER_POPUP), CLayerMng::TOP_LEFT, system);
    }
}

// The emitter is radial and stands at the goal: its particles are born a radius away and reach it as they die.
void ParticleEffects::placeFlight(const ParticleSystemPtr& system, const EffectNotificationData& request) {
    const Point path = flightPath(request);
    ParticleSettings& settings = system->settings();
    settings.maxRadius.value = path.length();
    settings.emitAngle.value = std::atan2(path.y, path.x);
    // A path of 1500 points gives a life of 1500 / 750 = 2 seconds, so distance does not change
    // the speed.
    settings.lifespan.value = path.length() / FLIGHT_SPEED;
    if (request.maxParticles() > 0)
        settings.maxParticles = request.maxParticles();
    if (request.size() > 0)
        settings.startSize.value = request.size();
    system->setPosition(toArea(request.endPosition(), CLayerMng::TOP_LEFT));
    addToLayer(mOwner, request.layer.valueOr(CLayerMng::LAYER_OVER_HUD), CLayerMng::TOP_LEFT, system);
}

void ParticleEffects::placeShower(const ParticleSystemPtr& system, const EffectNotificationData& request,
                                  Point position) {
    system->setPosition(position);
    fitCapToDevice(*system, request.type());
    request.container()->addChildAt(system, 0);

    // The balance counts up until the last coin has landed.
    const Varied lifespan = system->settings().lifespan;
    // The last coin is born at request.time() and lives at most lifespan plus variance: 2 seconds
    // of rain with 1.5 ± 0.5 make 4.
    mOwner.send(SlotsNotificationTask::UPDATE_UI, {{"time", request.time() + lifespan.value + lifespan.variance}});
}

void ParticleEffects::placeTwister(const ParticleSystemPtr& system, const EffectNotificationData& request) {
    system->setPosition(request.beginPosition());
    addToLayer(mOwner, CLayerMng::LAYER_EFFECTS, CLayerMng::TOP_LEFT, system);
    playSound(mOwner, SlotsSoundList::FX_POWERUP_TWIST);

    // The height is begin minus end because y grows downwards: from y = 700 up to y = 250 it is
    // 450. Position and send function are set before build(), which puts the tornado on its layer
    // itself.
    const auto tornado = create<Tornado>(request.beginPosition().y - request.endPosition().y, TORNADO_SPIRALS);
    tornado->setPosition(request.beginPosition());
    tornado->setSendFunction(mOwner.messageCenter()->sendFunction());
    tornado->build();
}

void ParticleEffects::fitCapToDevice(ParticleSystem& system, const std::string& kind) const {
    // Starts from the configured cap and not from the current setting, which a pooled system keeps
    // from its last use; halving that again would shrink it at every reuse. A cap of 200 becomes
    // 100 in low quality, and 50 if memory is short as well.
    int cap = mPool.configuredCap(kind);
    if (!highQuality())
        cap /= 2;
    if (Config::SHIT_DEVICE_MEMORY_USAGE)
        cap /= 2;
    system.settings().maxParticles = cap;
}

} // namespace vespry
