/*
 * Wraps the system's file calls so that a failure becomes an exception with the file's name and
 * the reason. Reading, writing and appending all go through a short-lived `OpenFile`, which closes
 * its descriptor when it goes out of scope. The two directory functions at the end find the places
 * that such paths start from.
 */
#include "platform/files/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace vespry::Files {

namespace {

constexpr mode_t OWNER_ONLY = 0600;
constexpr std::size_t READ_CHUNK_BYTES = 64 * 1024;

/// An open file whose every failure names it.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : mPath(path), mDescriptor(::open(path.c_str(), flags | O_CLOEXEC, OWNER_ONLY)) {
        // A throw here skips the destructor, so a descriptor that never opened isn't closed.
        check(mDescriptor, "open");
    }
    ~OpenFile() { ::close(mDescriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string readAll() const {
        std::string content;
        std::array<char, READ_CHUNK_BYTES> chunk;
        // A read may return less than a chunk, and 0 means the end. Calls interrupted by a signal
        // are repeated.
        while (const auto count = check(TEMP_FAILURE_RETRY(::read(mDescriptor, chunk.data(), chunk.size())), "read"))
            content.append(chunk.data(), count);
        return content;
    }

    void writeAll(std::string_view rest) const {
        // One call may take only part of the data, so the rest is offered again until nothing is
        // left.
        while (!rest.empty())
            rest.remove_prefix(check(TEMP_FAILURE_RETRY(::write(mDescriptor, rest.data(), rest.size())), "write"));
    }

    void flushToDisk() const { check(::fsync(mDescriptor), "write"); }

private:
    std::size_t check(long result, std::string_view action) const {
        if (result < 0) {
            // Fetched before anything else, as later calls may change `errno`.
            const std::string reason = std::generic_category().message(errno);
            throw std::runtime_error(fmt::format("can't {} {}: {}", action, mPath.string(), reason));
        }
        return static_cast<std::size_t>(result);
    }

    std::filesystem::path mPath;
    int mDescriptor;
};

void makeParentFolders(const std::filesystem::path& path) {
    // A bare file name has no parent folder to make.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
}

} // namespace

std::string read(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).readAll();
}

void writeAtomically(const std::filesystem::path& path, std::string_view content) {
    makeParentFolders(path);
    // The draft lies beside the target, so the rename stays within one file system and replaces
    // the old file in one step. The process number keeps two running games from sharing a draft.
    const std::filesystem::path draft = fmt::format("{}.{}.new", path.string(), ::getpid());
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.writeAll(content);
        // Must come before the rename, or a crash could leave the new name on content that never
        // reached the disk.
        file.flushToDisk();
        std::filesystem::rename(draft, path);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
}

void append(const std::filesystem::path& path, std::string_view content) {
    makeParentFolders(path);
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAll(content);
}

std::filesystem::path programDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path defaultStorageDirectory() {
    // The XDG rules call for an absolute path, so a relative one is ignored and the home directory
    // is tried.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "vespry";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/vespry";
    throw std::runtime_error("there is no home directory to save the game in; name one with --data-dir");
}

} // namespace vespry::Files
