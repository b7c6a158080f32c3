/*
 * Tells the master groups apart when a download address is built.
 */
#pragma once

namespace Shared::Database {

enum class MasterType { None = 0, Version = 1, Game = 2 };

} // namespace Shared::Database
