/*
 * Hands out endlessly turning placeholder images from a pool that grows only when no pooled image
 * is free.
 */
#include "core/resources/CLoadingAssetFactory.h"

#include "core/utils/PKDebug.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"

namespace vespry {
namespace {

constexpr double RUN_SECONDS = 15;
constexpr double TURNS_PER_RUN = 10;

} // namespace

std::shared_ptr<Tween> CLoadingAssetFactory::getTweenWithImage() {
    if (!mTexture) {
        PKDebug::traceCh(PKDebug::CHANNEL_RESOURCES,
                         "CLoadingAssetFactory:: Trying to display a Loading Asset without having initialized it.");
        return nullptr;
    }
    const Spinner& spinner = idleSpinner();
    spinner.image->setRotation(0);
    // Ten turns in 15 seconds make 1.5 seconds a turn. The reset matters because a pooled tween
    // may have run before.
    spinner.tween->reset(spinner.image, RUN_SECONDS).setRepeatCount(Tween::FOREVER).rotateTo(TURNS_PER_RUN * 2 * PI);
    return spinner.tween;
}

CLoadingAssetFactory::Spinner& CLoadingAssetFactory::idleSpinner() {
    std::erase_if(mPool, [](const Spinner& spinner) { return spinner.image->isDisposed(); });
    for (Spinner& spinner : mPool) {
        // Having no parent is what marks a spinner as free, so one that is not yet attached is
        // handed out again by the next call.
        if (!spinner.image->parent())
            return spinner;
    }
    mPool.push_back({create<Image>(mTexture), create<Tween>()});
    mPool.back().image->centerPivot();
    return mPool.back();
}

} // namespace vespry
