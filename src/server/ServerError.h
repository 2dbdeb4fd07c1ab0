#pragma once

#include <stdexcept>

namespace vespry::server {

/// The server cannot start or go on. The text is one line that can be shown to the user.
class ServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vespry::server
