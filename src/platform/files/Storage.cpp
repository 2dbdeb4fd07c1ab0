/*
 * Keeps named files below one directory: every name goes through pathOf, and reads, writes and
 * removals run inside attempt, which turns a failed file operation into a log line.
 */
#include "platform/files/Storage.h"

#include "base/Log.h"
#include "platform/files/Files.h"

#include <stdexcept>
#include <system_error>

namespace vespry {

namespace fs = std::filesystem;

namespace {

/// Runs a file operation; a failure is logged rather than thrown, since the game can go on without saving.
template <class Operation>
bool attempt(Operation operation) {
    try {
        operation();
        // Filesystem errors derive from std::runtime_error and end here. The std::invalid_argument
        // of pathOf is a logic error and passes through to the caller.
        return true;
    } catch (const std::runtime_error& error) {
        Log::error("{}", error.what());
        return false;
    }
}

} // namespace

Storage::Storage(fs::path directory) : mDirectory(fs::absolute(directory)) {
    std::error_code error;
    // Answers true only when it made a directory, so one that was already there keeps its
    // permissions.
    if (fs::create_directories(mDirectory, error))
        fs::permissions(mDirectory, fs::perms::owner_all, error);
    if (error)
        throw std::runtime_error("can't use " + mDirectory.string() + " for saving: " + error.message());
}

fs::path Storage::pathOf(std::string_view name) const {
    // Normalising first brings a ".." that leads out to the front: "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        throw std::invalid_argument("not a name inside the storage directory: " + std::string(name));
    return mDirectory / relative;
}

bool Storage::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(pathOf(name), ignored);
}

std::optional<std::string> Storage::read(std::string_view name) const {
    std::optional<std::string> content;
    if (exists(name))
        attempt([&] { content = Files::read(pathOf(name)); });
    return content;
}

bool Storage::write(std::string_view name, std::string_view content) {
    return attempt([&] { Files::writeAtomically(pathOf(name), content); });
}

bool Storage::append(std::string_view name, std::string_view content) {
    return attempt([&] { Files::append(pathOf(name), content); });
}

void Storage::remove(std::string_view name) {
    attempt([&] { fs::remove(pathOf(name)); });
}

} // namespace vespry
