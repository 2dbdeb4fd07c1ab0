/*
 * Holds the name of one platform and the user id, token and app id used on it, with heirs that
 * differ only in the name they pass up. The name is given at construction and has no setter, while
 * the setters replace the other values whole.
 */
#pragma once

#include "core/net/platform/Platform.h"

#include <optional>
#include <string>
#include <utility>

namespace vespry {

/// The identity that the game has on one online platform. The login steps fill it in as they learn it.
class PlatformSettings {
public:
    using Text = std::optional<std::string>;

    explicit PlatformSettings(std::string platform) : mPlatform(std::move(platform)) {}
    virtual ~PlatformSettings() = default;

    const std::string& getPlatform() const { return mPlatform; }
    const Text& getUserId() const { return mUserId; }
    void setUserId(Text userId) { mUserId = std::move(userId); }
    const Text& getToken() const { return mToken; }
    void setToken(Text token) { mToken = std::move(token); }
    const Text& getAppId() const { return mAppId; }
    void setAppId(Text appId) { mAppId = std::move(appId); }

private:
    // It starts as a present text and not as nullopt, so having a value does not show that a login
    // has filled it in. The same goes for mUserId and mAppId.
    Text mToken = "";
    std::string mPlatform;
    Text mUserId = "";
    Text mAppId = "";
};

struct AndroidSettings final : PlatformSettings {
    AndroidSettings() : PlatformSettings(Platform::ANDROID) {}
};

struct iOSSettings final : PlatformSettings {
    iOSSettings() : PlatformSettings(Platform::IOS) {}
};

struct FacebookSettings final : PlatformSettings {
    FacebookSettings() : PlatformSettings(Platform::FACEBOOK) {}
};

} // namespace vespry
