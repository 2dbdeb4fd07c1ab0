#pragma once

#include "core/net/platform/PlatformSettings.h"

#include <utility>

namespace vespry {

/// The game account, with the addresses and versions that every request to the game server needs.
class GameSettings final : public PlatformSettings {
public:
    GameSettings() : PlatformSettings(Platform::GAME) {}

    const Text& getVersion() const { return mVersion; }
    void setVersion(Text version) { mVersion = std::move(version); }
    const Text& getBuildPlatform() const { return mBuildPlatform; }
    void setBuildPlatform(Text platform) { mBuildPlatform = std::move(platform); }
    /// Ends in "/".
    const Text& getServerURL() const { return mServerURL; }
    void setServerURL(Text url) { mServerURL = std::move(url); }
    const Text& getGameServlet() const { return mGameServlet; }
    void setGameServlet(Text servlet) { mGameServlet = std::move(servlet); }
    /// The platform through which the last game login was made.
    const Text& getLoggedPlatform() const { return mLoggedPlatform; }
    void setLoggedPlatform(Text platform) { mLoggedPlatform = std::move(platform); }

private:
    Text mVersion;
    Text mBuildPlatform;
    Text mServerURL;
    Text mGameServlet;
    Text mLoggedPlatform;
};

} // namespace vespry
