#pragma once

#include "core/display/CDrawable.h"
#include "slots/controls/LoadingIcon.h"
#include "slots/flow/IScreenLock.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class Quad;
class Tween;

/// Dims everything, popups included, and swallows every touch while a request is under way. It stays while any of its
/// holders waits (`ScreenLockHolder`); for each holder the last `SCREEN_LOCK_SHOW` or `SCREEN_LOCK_HIDE` wins.
class ScreenLockComponent final : public CDrawable, public IScreenLock {
public:
    static constexpr double BG_ALPHA = 0.45;
    static constexpr double FADE_SECONDS = 0.5;

    ScreenLockComponent();

    TokenList getTokenList() override;
    bool isScreenLocked() const override { return !mHolders.empty(); }

protected:
    void extendedInit() override;
    void extendedUpdate(int dt) override { mLoadingIcon.update(dt); }
    void extendedUnbuild() override;
    void resize() override;

private:
    void buildOverlay();
    void hold(const CNotificationData& request);
    void release(const CNotificationData& request);
    void show();
    void hide();
    Tween& fadeTo(double alpha);

    LoadingIcon mLoadingIcon;
    std::shared_ptr<Quad> mScreenLockAlpha;
    std::shared_ptr<Sprite> mScreenLockContainer;
    std::vector<std::string> mHolders;
};

} // namespace vespry
