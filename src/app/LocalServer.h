#pragma once

#include "server/GameServer.h"

#include <memory>

namespace vespry {

class Runtime;

/// Starts the game server inside this process, on the player's storage, and points the settings at it. Null when the
/// player named a server or plays offline. Call it before `wireGame`, and keep the server while the game runs.
std::unique_ptr<server::GameServer> startLocalServer(Runtime& runtime);

} // namespace vespry
