#pragma once

namespace ProjectName::Common {

// Default: coins and hearts (home); CoinOnly: coins only (stage).
enum class HeaderContentMode { Default = 0, CoinOnly = 1 };

} // namespace ProjectName::Common
