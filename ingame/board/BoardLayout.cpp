/*
 * Turns a stage's text grid into ball, rope and bomb models. Parse splits each cell at '-' into
 * codes and hands them to LoadContentById, which splits a code at '_' into integers and picks the
 * object by the first. The first error stops the walk and empties the three lists, so the result
 * holds either the objects or an Error.
 */
#include "ingame/board/BoardLayout.h"

#include <charconv>
#include <cstdint>

namespace ProjectName::InGame {

namespace {

// Keeps empty parts and returns at least one part, even for empty text. The parts are views into
// `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// Succeeds only when the whole text is one int: "12x", "+3", an empty text and a number out of
// range all fail.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Integers left off the end of a code read as 0.
int Arg(const std::vector<int>& a, size_t i) {
    return i < a.size() ? a[i] : 0;
}

std::string Where(std::string_view code, int x, int y) {
    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") code \"" + std::string(code) + "\"";
}

} // namespace

BoardLayout BoardLayout::Parse(const std::vector<std::vector<std::string>>& rows,
                               const PieceModel::Speeds& speeds, int ballTemplateCount) {
    BoardLayout layout;
    const int rowCount = static_cast<int>(rows.size());
    for (int r = 0; r < rowCount && !layout.Error; ++r) {
        // Rows are listed from the top while y counts from the bottom: with 12 rows, row 0 gets y
        // 11 and row 11 gets y 0.
        const int y = rowCount - 1 - r;
        const auto& cells = rows[static_cast<size_t>(r)];
        for (int x = 0; x < 10 && !layout.Error; ++x) {
            if (static_cast<size_t>(x) >= cells.size()) {
                layout.Error = "row " + std::to_string(y) + " has no cell " + std::to_string(x);
                break;
            }
            for (auto code : Split(cells[static_cast<size_t>(x)], '-')) {
                layout.Error = layout.LoadContentById(code, x, y, speeds, ballTemplateCount);
                if (layout.Error)
                    break;
            }
        }
    }
    if (!layout.Error && layout.Pieces.empty())
        layout.Error = "the board has no ball";
    if (layout.Error) {
        layout.Pieces.clear();
        layout.Ropes.clear();
        layout.Bombs.clear();
    }
    return layout;
}

std::optional<std::string> BoardLayout::LoadContentById(std::string_view code, int x, int y,
                                                        const PieceModel::Speeds& speeds,
                                                        int ballTemplateCount) {
    // Codes for nothing. A cell of "-1" arrives from Parse as "" and "1", because the dash is also
    // the separator, and both are skipped here.
    if (code.empty() || code == "0" || code == "-1" || code == "1")
        return std::nullopt;
    std::vector<int> a;
    for (auto part : Split(code, '_')) {
        int v = 0;
        if (!ParseInt(part, v))
            return Where(code, x, y) + ": not a list of integers";
        a.push_back(v);
    }
    const int kind = a[0];
    // Lets the cases below read a[1] and a[2] directly. Bombs are not held to this and read theirs
    // through Arg.
    if ((kind == 1 || kind == 2 || kind == 4) && a.size() < 3)
        return Where(code, x, y) + ": needs at least three integers";
    switch (kind) {
    case 1: {
        const int direction = a[1];
        const int colour = a[2];
        // One match is enough. With 5 templates, 1_3_0 passes on its direction, while 1_0_7 fails
        // on both.
        const bool colourOk = colour >= 1 && colour <= ballTemplateCount;
        const bool directionOk = direction >= 1 && direction <= ballTemplateCount;
        if (!colourOk && !directionOk)
            return Where(code, x, y) + ": no ball template for its colour or direction";
        if (direction < 0 || direction > 4)
            return Where(code, x, y) + ": unknown direction";
        Pieces.push_back(std::make_shared<PieceModel>(x, y, direction, colour, Arg(a, 3), speeds));
        return std::nullopt;
    }
    case 2:
    case 4: {
        const int direction = a[1];
        const int offset = a[2];
        const bool straight = direction >= 0 && direction <= 2;
        if (direction < 0)
            return Where(code, x, y) + ": unknown rope direction";
        // The offset is limited only for directions 0 to 2; a diagonal rope takes any value.
        if (straight && (offset < 0 || offset > 4))
            return Where(code, x, y) + ": offset outside 0 to 4";
        // The seventh integer is in hundredths, so 150 becomes 1.5. Kind 4 passes false and zeros
        // for what kind 2 reads from its fourth to eighth integers, and its own fourth goes where
        // kind 2 puts its ninth.
        if (kind == 2)
            Ropes.push_back(std::make_shared<RopeModel>(x, y, direction, offset, Arg(a, 3) == 1, Arg(a, 4),
                                                        Arg(a, 5), static_cast<float>(Arg(a, 6)) / 100.0f,
                                                        static_cast<float>(Arg(a, 7)), Arg(a, 8)));
        else
            Ropes.push_back(
                std::make_shared<RopeModel>(x, y, direction, offset, false, 0, 0, 0.0f, 0.0f, Arg(a, 3)));
        return std::nullopt;
    }
    case 3:
        Bombs.push_back(std::make_shared<BombModel>(x, y, Arg(a, 1), Arg(a, 2),
                                                    static_cast<float>(Arg(a, 3)) / 100.0f,
                                                    static_cast<float>(Arg(a, 4))));
        return std::nullopt;
    // An unknown kind adds nothing and is no error.
    default:
        return std::nullopt;
    }
}

} // namespace ProjectName::InGame
