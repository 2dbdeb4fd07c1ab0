#pragma once

#include "base/Value.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <functional>

namespace vespry {

/// The baked data with a local user data of the test's own, for offline play from a profile that a player edited.
/// Everything else is the baked data itself, linked.
///
///     LocalUserData local([](Value& profile) { profile.set("coins", "250,000"); });
///     GameDriver game({.offline = true, .programDirectory = local.programDirectory()});
class LocalUserData {
public:
    using ProfileEdit = std::function<void(Value& profile)>;

    /// A copy of the baked user data, whose profile is then what the edit makes of it.
    explicit LocalUserData(const ProfileEdit& edit = {});

    /// For `GameOptions::programDirectory`.
    std::filesystem::path programDirectory() const { return mDirectory.path() / "bin"; }
    /// Writes the local profile anew as the edit makes it.
    void editProfile(const ProfileEdit& edit) const;

private:
    std::filesystem::path userData() const { return mDirectory.path() / "data" / USER_DATA; }

    static constexpr char USER_DATA[] = "userdata";
    TempDirectory mDirectory;
};

} // namespace vespry
