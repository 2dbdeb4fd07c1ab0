/*
 * Guards the server's directory with an exclusive lock and makes files that only their owner may
 * read. The constructor takes the lock before any method can be called, and the destructor frees
 * it by closing the descriptor. New content goes through a draft and a rename.
 */
#include "server/storage/DataDirectory.h"

#include "server/ServerError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace vespry::server {
namespace {

[[noreturn]] void fail(std::string_view verb, const std::filesystem::path& file) {
    throw ServerError(fmt::format("cannot {} {}: {}", verb, file.string(), std::strerror(errno)));
}

int openPrivate(const std::filesystem::path& file, int flags = 0) {
    // The mode counts only when the file is made; an existing one keeps its rights. O_CLOEXEC
    // keeps programs started by this process from inheriting the descriptor and, with it, the
    // lock.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        fail("open", file);
    return descriptor;
}

/// The file is either there in full or not at all, whenever the process dies.
void writeAtomically(const std::filesystem::path& file, const std::string& content) {
    // The draft lies beside the file because a rename replaces the name in one step only within a
    // file system. The fsync comes first, or the name could survive a power failure without its
    // content.
    const std::string draft = file.string() + ".new";
    const int descriptor = openPrivate(draft, O_TRUNC);
    const bool written =
        write(descriptor, content.data(), content.size()) == std::ssize(content) && fsync(descriptor) == 0;
    close(descriptor);
    if (!written || rename(draft.c_str(), file.c_str()) != 0)
        fail("write", file);
}

} // namespace

DataDirectory::DataDirectory(std::filesystem::path path) : mPath(std::move(path)) {
    std::error_code reportedByOpen;
    // An error is passed over here since opening the lock file in a missing directory fails next
    // and gives the reason.
    std::filesystem::create_directories(mPath, reportedByOpen);
    mLock = openPrivate(mPath / "server.lock");
    if (flock(mLock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(mLock);
        throw ServerError(fmt::format("another Vespry is already running on the data directory {}", mPath.string()));
    }
}

DataDirectory::~DataDirectory() {
    close(mLock);
}

std::filesystem::path DataDirectory::privateFile(std::string_view name) const {
    close(openPrivate(mPath / name));
    return mPath / name;
}

std::string DataDirectory::readOrCreate(std::string_view name, const std::string& fresh) const {
    const auto file = mPath / name;
    if (!std::filesystem::exists(file))
        writeAtomically(file, fresh);
    // An existing file wins over the fresh content, of which only the length then counts.
    std::string content = readFile(file);
    if (content.size() != fresh.size())
        throw ServerError(fmt::format("{} is damaged; remove it to have a new one made", file.string()));
    return content;
}

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        fail("read", file);
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

} // namespace vespry::server
