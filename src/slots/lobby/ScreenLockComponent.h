#pragma once

#include "core/display/CDrawable.h"
#include "slots/controls/LoadingIcon.h"
#include "slots/flow/IScreenLock.h"

#include <memory>

namespace vespry {

class Quad;
class Tween;

/// Dims everything, popups included, and swallows every touch while a request is under way. It keeps no count of who
/// asked: the last `SCREEN_LOCK_SHOW` or `SCREEN_LOCK_HIDE` wins.
class ScreenLockComponent final : public CDrawable, public IScreenLock {
public:
    static constexpr double BG_ALPHA = 0.45;
    static constexpr double FADE_SECONDS = 0.5;

    ScreenLockComponent();

    TokenList getTokenList() override;
    bool isScreenLocked() const override { return mShown; }

protected:
    void extendedInit() override;
    void extendedUpdate(int dt) override { mLoadingIcon.update(dt); }
    void extendedUnbuild() override;
    void resize() override;

private:
    void buildOverlay();
    void show();
    void hide();
    Tween& fadeTo(double alpha);

    LoadingIcon mLoadingIcon;
    std::shared_ptr<Quad> mScreenLockAlpha;
    std::shared_ptr<Sprite> mScreenLockContainer;
    bool mShown = false;
};

} // namespace vespry
