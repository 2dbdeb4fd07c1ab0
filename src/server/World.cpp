/*
 * Builds the shared state in the order in which the members are declared, which matters because
 * the key and the database both come from the data directory.
 */
#include "server/World.h"

#include "server/GameServer.h"
#include "server/rules/RulesReader.h"
#include "server/storage/Schema.h"

namespace vespry::server {

World::World(const ServerOptions& options)
    : rules(readRules(options.gameDataDir)),
      salt(options.salt),
      directory(options.dataDir),
      secrets(directory.readOrCreate("server.key", Secrets::randomText())),
      database(directory.privateFile("server.db")) {
    createTables(database);
}

} // namespace vespry::server
