#pragma once

namespace Shared::Database {

// Row classes: plain records whose public fields are their table's columns, in column order.
struct BaseDTO {};
struct PlayerBaseDTO : BaseDTO {};
struct MasterVO : BaseDTO {};

} // namespace Shared::Database
