/*
 * Keeps patterns cut into segments and compares them one by one with the request's, so both must
 * have the same number.
 */
#include "server/http/Router.h"

#include "base/Strings.h"

#include <algorithm>

namespace vespry::server {

void Router::get(std::string_view pattern, Handler handler) {
    mRoutes.push_back({false, split(pattern, "/"), std::move(handler)});
}

void Router::post(std::string_view pattern, Handler handler) {
    mRoutes.push_back({true, split(pattern, "/"), std::move(handler)});
}

// The reference points into `mRoutes`, so no route may be added while it is in use.
const Router::Handler& Router::find(const Request& request) const {
    const auto segments = split(request.route, "/");
    const auto fits = [](const std::string& wanted, const std::string& given) {
        return wanted == "*" || wanted == given;
    };
    for (const Route& route : mRoutes) {
        if (!std::ranges::equal(route.segments, segments, fits))
            continue;
        // The first route whose path fits settles the matter; later ones are not tried for the
        // method.
        if (route.isPost != request.isPost)
            throw Refusal(Status::METHOD_NOT_ALLOWED, "wrong method");
        return route.handler;
    }
    throw Refusal(Status::NOT_FOUND, "no such route");
}

} // namespace vespry::server
