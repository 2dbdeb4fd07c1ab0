#pragma once

#include "core/net/http/URLNetworkCommand.h"

#include <string>

namespace vespry {

/// One call of a servlet of the game server: a GET with query variables, answered by a JSON object.
class ServerCommand : public URLNetworkCommand {
public:
    ServerCommand(std::string servlet, ValueMap params, URLListeners listeners = {});

    const std::string& getServlet() const { return mServlet; }
    const ValueMap& getParams() const { return mParams; }

    void execute(const std::string& serverUrl, HttpHeaders headers);

private:
    void trace(const char* direction, const Value& content) const;

    std::string mServlet;
    ValueMap mParams;
};

} // namespace vespry
