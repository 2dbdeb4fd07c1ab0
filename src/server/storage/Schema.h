#pragma once

namespace vespry::server {

class Database;

/// Makes the tables that are missing.
void createTables(Database& database);

} // namespace vespry::server
