#pragma once

#include <string>
#include <vector>

// The largest board the layout allows: 10 x 14 cells, 30 balls, 40 ropes with rails, 10 bombs. The ball at
// the bottom-left corner faces +z and climbs a staircase of 20 diagonal ropes on still rails; the other 20
// ropes and the 10 bombs slide on rails below right of the stairs, the other 29 balls sit above left.
namespace LargestBoard {

constexpr int Columns = 10;
constexpr int Rows = 14;
constexpr int Balls = 30;
constexpr int Ropes = 40;
constexpr int Bombs = 10;

// Cell texts, the top row first (as the layout lists them).
inline std::vector<std::vector<std::string>> Cells() {
    // A diagonal rope on a still rail one cell long toward +z: it never leaves the staircase.
    const char* const stair = "2_3_0_0_1_1_0_0";
    // cells[z][x], z = 0 the bottom row.
    std::vector<std::vector<std::string>> cells(Rows, std::vector<std::string>(Columns, "0"));
    cells[0][0] = "1_1_1";
    int ropes = 0;
    // The staircase: (k, k + 1) turns +z to +x, (k + 1, k + 1) turns +x back to +z.
    for (int k = 0; k < Columns && ropes < 20; ++k) {
        cells[static_cast<size_t>(k + 1)][static_cast<size_t>(k)] = stair;
        ++ropes;
        if (k + 1 < Columns && ropes < 20) {
            cells[static_cast<size_t>(k + 1)][static_cast<size_t>(k + 1)] = stair;
            ++ropes;
        }
    }
    int bombs = 0;
    for (int z = 0; z < Rows; ++z)
        for (int x = z + 2; x < Columns; ++x) {
            auto& cell = cells[static_cast<size_t>(z)][static_cast<size_t>(x)];
            if (ropes < Ropes) {
                cell = (ropes % 2 ? "2_1_0_0_2_1_" : "2_3_0_0_2_1_") + std::to_string(ropes * 7) + "_1";
                ++ropes;
            } else if (bombs < Bombs) {
                cell = "3_2_1_" + std::to_string(bombs * 13) + "_1";
                ++bombs;
            }
        }
    int balls = 1;
    for (int z = Rows - 1; z >= 0 && balls < Balls; --z)
        for (int x = 0; x + 3 <= z && x < Columns && balls < Balls; ++x) {
            cells[static_cast<size_t>(z)][static_cast<size_t>(x)] =
                "1_" + std::to_string(1 + balls % 4) + "_1";
            ++balls;
        }
    return {cells.rbegin(), cells.rend()};
}

} // namespace LargestBoard
