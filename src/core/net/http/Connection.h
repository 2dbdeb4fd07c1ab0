#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <string>
#include <string_view>

namespace vespry {

/// How a connection's request ended.
struct ConnectionEvent {
    static constexpr std::string_view COMPLETE = "URLConnectionComplete";
    static constexpr std::string_view TIME_OUT = "ConnectionTimeOut";
    static constexpr std::string_view ERROR = "ConnectionError";

    std::string_view type;
    /// 0 when none arrived.
    int httpStatus = 0;
    /// Parsed JSON; the text itself when it is no JSON; an empty map when nothing came.
    Value response;
};

/// A line to a peer, over which data is sent and an outcome comes back.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void open(const std::string& url) = 0;
    virtual bool isOpen() const = 0;
    virtual void send(const ValueMap& data) = 0;
    virtual void close() = 0;

    Signal<const ConnectionEvent&> ended;
};

} // namespace vespry
