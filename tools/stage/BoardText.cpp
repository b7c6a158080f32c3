/*
 * Splits each line at whitespace and pads it to a full row; cell texts are copied through
 * unchecked.
 */
#include "tools/stage/BoardText.h"

#include <sstream>

namespace StageTool {

std::optional<std::vector<CellRow>> ParseBoardText(std::string_view text, std::string& error) {
    std::vector<CellRow> rows;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        // Counts skipped lines too, so the number in an error matches the text.
        ++lineNo;
        std::istringstream cells(line);
        std::vector<std::string> found;
        for (std::string cell; cells >> cell;)
            found.push_back(cell);
        // Comes before the length check, because a "moves" line may hold more than ten words.
        if (found.empty() || found.front() == "moves")
            continue;
        if (found.size() > 10) {
            error = "line " + std::to_string(lineNo) + " has " + std::to_string(found.size()) +
                    " cells; a board row has at most 10";
            return std::nullopt;
        }
        CellRow row;
        row.fill("0");
        for (size_t i = 0; i < found.size(); ++i)
            row[i] = found[i];
        rows.push_back(row);
    }
    if (rows.empty()) {
        error = "no board rows in the text";
        return std::nullopt;
    }
    return rows;
}

} // namespace StageTool
