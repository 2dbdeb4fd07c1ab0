/*
 * Remembers the initial values of the settings in the header, so that reset() can bring them back.
 */
#include "core/config/VelumarConfiguration.h"

#include "core/config/Defaults.h"

namespace vespry::VelumarConfiguration {

namespace {

// A setting added to the header must be listed here too, or reset() leaves it as it is.
Defaults defaults(mOnlineGameplayMode, mResourcesQueue, mUseBlendMode, mGameEmbeddedAssets, mMasterWidth, mMasterHeight,
                  mDebug, mDebugAsserts, mDebugConsole, mRemoteDebugger, mUseComposerAreaIndex, mUseMetrics,
                  mGAEnabled);

} // namespace

void reset() {
    defaults.restore();
}

} // namespace vespry::VelumarConfiguration
