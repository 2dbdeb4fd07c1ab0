#pragma once

#include <functional>
#include <string>

namespace vespry::server {

/// Something that goes wrong with coming requests, on a test's demand.
///
///     controls.addFault({.kind = Fault::LOST_REPLY, .route = "game", .action = "spin"});
struct Fault {
    enum Kind {
        /// The request does not run, and is answered with the HTTP status `code`.
        HTTP_ERROR,
        /// The request does not run, and is answered with the game protocol's error `code`.
        PROTOCOL_ERROR,
        /// The request runs, but is answered with an HTTP error.
        LOST_REPLY,
        /// The request runs, but half of its reply is cut off.
        GARBLED_REPLY,
        /// The request runs, and `rewrite` changes the body of its reply.
        REWRITTEN_REPLY,
        /// The request runs twice.
        REPEATED,
        /// The request waits until the faults are cleared.
        HELD,
    };

    static constexpr int ALWAYS = -1;

    Kind kind = HTTP_ERROR;
    /// The beginning of the routes that it hits; empty for all.
    std::string route;
    /// When given, only game packets with this action (or "login") are hit.
    std::string action;
    int code = 503;
    /// How many requests it hits.
    int count = 1;
    /// For a `REWRITTEN_REPLY`.
    std::function<std::string(std::string)> rewrite = {};
};

} // namespace vespry::server
