#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vespry {

/// Mutes standard error while it exists. The system's display and sound libraries complain there at length as SDL
/// tries one after the other, which would bury the one line that the player needs.
class QuietStandardError {
public:
    QuietStandardError() : mSaved(::dup(STDERR_FILENO)), mNowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {
        ::dup2(mNowhere, STDERR_FILENO);
    }

    ~QuietStandardError() {
        ::dup2(mSaved, STDERR_FILENO);
        ::close(mSaved);
        ::close(mNowhere);
    }

    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int mSaved;
    int mNowhere;
};

} // namespace vespry
