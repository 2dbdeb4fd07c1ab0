#pragma once

#include "server/http/Request.h"
#include "server/http/Response.h"

#include <functional>
#include <string>
#include <vector>

namespace vespry::server {

struct World;

/// The table of routes. In a pattern "*" stands for any one segment of the path; the first match wins.
class Router {
public:
    using Handler = std::function<Response(World&, const Request&)>;

    void get(std::string_view pattern, Handler handler);
    void post(std::string_view pattern, Handler handler);

    /// Refuses a request that no route takes.
    const Handler& find(const Request& request) const;

private:
    struct Route {
        bool isPost;
        std::vector<std::string> segments;
        Handler handler;
    };

    std::vector<Route> mRoutes;
};

} // namespace vespry::server
