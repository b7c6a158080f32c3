#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace DebugMenu {

// An amount typed into a number row: plain decimal digits only, no sign, no spaces, within int. Anything
// else gives nullopt and `error` says why, for the row's message.
std::optional<int> ParseAmount(std::string_view text, std::string& error);

} // namespace DebugMenu
