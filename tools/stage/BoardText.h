#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/stage/StageBoard.h"

namespace StageTool {

// Layout rows as `stage generate` prints them: one board row per line, cells separated by tabs (or blanks),
// top row first, at most ten cells (missing ones are empty "0"). Blank lines and the closing "moves ..." line
// are skipped. Nullopt, with the reason, for a row of more than ten cells or a text with no row.
std::optional<std::vector<CellRow>> ParseBoardText(std::string_view text, std::string& error);

} // namespace StageTool
