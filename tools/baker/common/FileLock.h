#pragma once

#include "baker/common/BakeError.h"
#include "baker/common/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vespry::baker {

/// Waits until no other thread or process holds the file, then holds it for as long as it lives.
class FileLock {
public:
    explicit FileLock(const Path& file) {
        std::filesystem::create_directories(file.parent_path());
        mDescriptor = open(file.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (mDescriptor < 0)
            throw BakeError(file, "cannot be locked");
        flock(mDescriptor, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(mDescriptor); }

private:
    int mDescriptor;
};

} // namespace vespry::baker
