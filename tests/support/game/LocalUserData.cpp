/*
 * Builds a temporary data directory whose user data is a private copy and whose other entries are
 * links to the baked data, then rewrites the profile in that copy through the given edit.
 */
#include "support/game/LocalUserData.h"

#include "base/Json.h"
#include "platform/files/Files.h"

#include <stdexcept>

namespace vespry {

namespace {

constexpr char PROFILE[] = "profile.json";

} // namespace

LocalUserData::LocalUserData(const ProfileEdit& edit) {
    namespace fs = std::filesystem;
    const fs::path baked = (Files::programDirectory() / "../data").lexically_normal();
    fs::create_directories(programDirectory());
    fs::create_directories(userData());
    for (const fs::directory_entry& entry : fs::directory_iterator(baked)) {
        const fs::path name = entry.path().filename();
        // The user data must be a copy, as writing through a link would change the baked files
        // themselves.
        if (name == USER_DATA)
            fs::copy(entry.path(), userData(), fs::copy_options::recursive);
        else
            fs::create_symlink(entry.path(), userData().parent_path() / name);
    }
    // Calling an empty std::function would throw.
    if (edit)
        editProfile(edit);
}

void LocalUserData::editProfile(const ProfileEdit& edit) const {
    const std::filesystem::path file = userData() / PROFILE;
    Value profile = Json::parse(Files::read(file)).value_or(Value());
    if (!profile.isMap())
        throw std::runtime_error("The baked local profile is no object");
    edit(profile);
    Files::writeAtomically(file, Json::write(profile));
}

} // namespace vespry
