#pragma once

#include <cerrno>

namespace vespry::server {

/// The call on a socket did nothing now, and may be made again once it is ready.
inline bool isPassingError(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace vespry::server
