#pragma once

#include <string>

/// The framework's own settings. `Game` fills them from `Config` before anything else runs.
namespace vespry::VelumarConfiguration {

inline bool mOnlineGameplayMode = true;
inline std::string mResourcesQueue = "resources_queue.xml";
inline bool mUseBlendMode = false;
/// The folder that `EmbeddedAssets` reads, seen from the data folder.
inline std::string mGameEmbeddedAssets = "embedded";
inline int mMasterWidth = 480;
inline int mMasterHeight = 320;
inline bool mDebug = true;
inline bool mDebugAsserts = true;
inline bool mDebugConsole = true;
inline bool mRemoteDebugger = true;
inline bool mUseComposerAreaIndex = false;
inline bool mUseMetrics = true;
inline bool mGAEnabled = false;

/// Back to the values above.
void reset();

} // namespace vespry::VelumarConfiguration
