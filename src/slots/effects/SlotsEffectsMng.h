#pragma once

#include "core/component/CComponent.h"
#include "slots/effects/BigWinEffect.h"
#include "slots/effects/GoingUpFeedback.h"
#include "slots/effects/HotMode.h"
#include "slots/effects/ImageEffects.h"
#include "slots/effects/ParticleEffects.h"
#include "slots/effects/TweenPool.h"
#include "slots/effects/WinTexts.h"

#include <memory>
#include <optional>

namespace vespry {

/// Draws every visual effect that the rest of the game asks for with an `EffectNotificationData`, into the container
/// that the request names or into a layer. It lasts the whole run, and trusts a request to hold what its kind needs.
///
/// `EFFECT_STOP` ends the effects of the last spin; a change of screen also ends the hot mode and the rising texts.
class SlotsEffectsMng final : public CComponent {
public:
    SlotsEffectsMng();

    TokenList getTokenList() override;

protected:
    void extendedInit() override {}
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

private:
    /// Handles the task, unless its kind is too costly for low quality.
    void onRequest(Task task, void (SlotsEffectsMng::*handler)(const EffectNotificationData&));
    void startParticles(const EffectNotificationData& request);
    void stopParticles(const EffectNotificationData& request) { mParticles.stop(request); }
    void showTexture(const EffectNotificationData& request);
    void showFullScreen(const EffectNotificationData& request);

    void showJackpot(const EffectNotificationData& request);
    void showBigWin(double amount, const std::string& title, int layer);
    void updateFireworks(int dt);
    void stop(bool all);

    ParticlePool mParticlePool{*this};
    TweenPool mTweenPool{*this};
    ParticleEffects mParticles{*this, mParticlePool};
    ImageEffects mImages{*this, mTweenPool};
    HotMode mHotMode{*this, mTweenPool};
    GoingUpFeedback mGoingUp;
    std::optional<WinTexts> mWinTexts;
    std::shared_ptr<BigWinEffect> mBigWin;
    bool mFireworks = false;
    /// Milliseconds since the last rocket.
    int mFireworkDelay = 0;
};

} // namespace vespry
