/*
 * Makes stages by trial: it scatters the requested pieces at random, lets the solver play the
 * board, and keeps the first one that can be cleared. Layout fills one grid per attempt and
 * returns no rows when a piece found no cell, which GenerateStage treats as a failed attempt. All
 * attempts draw from one random generator seeded once, so each continues the sequence where the
 * last one stopped.
 */
#include "tools/stage/StageGenerator.h"

#include <algorithm>
#include <random>
#include <string>

namespace StageTool {

namespace {

class Layout {
public:
    Layout(const GenerateOptions& o, std::mt19937& rng)
        : _o(o), _rng(rng), _rows(static_cast<size_t>(o.Rows)) {
        for (auto& r : _rows)
            r.fill("0");
    }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_rng); }
    // A free cell (column, row index from the top), or false when the board is full.
    bool FreeCell(int& x, int& y) {
        // Gives up after 200 taken cells in a row, which on a crowded board can happen while a
        // cell is still free. The cost is one attempt, as the caller then starts a new layout.
        for (int tries = 0; tries < 200; ++tries) {
            // A row holds ten cells, so the column count is clamped before it is used as an index.
            // The row count was checked by GenerateStage.
            x = Pick(0, std::clamp(_o.Columns, 1, 10) - 1);
            y = Pick(0, _o.Rows - 1);
            if (_rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == "0")
                return true;
        }
        return false;
    }
    bool Place(const std::string& code) {
        int x = 0, y = 0;
        if (!FreeCell(x, y))
            return false;
        _rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = code;
        return true;
    }
    // A rail that stays on the board from its cell, or a length-1 rail the other way.
    std::string Rail() {
        const int dir = Pick(1, 4);
        const int length = Pick(1, 2);
        // One of 0, 25, 50 or 75. Direction 3, length 2 and phase 50 give "3_2_50_1".
        const int phase = Pick(0, 3) * 25;
        return std::to_string(dir) + "_" + std::to_string(length) + "_" + std::to_string(phase) + "_1";
    }
    std::vector<CellRow> Build() {
        bool ok = true;
        for (int i = 0; i < _o.Balls; ++i) {
            std::string code =
                "1_" + std::to_string(Pick(1, 4)) + "_" + std::to_string(Pick(1, std::max(1, _o.Colors)));
            // The first LockedBalls balls get the extra field; cells are random, so this does not
            // favour any place. A count above Balls locks them all.
            if (i < _o.LockedBalls)
                code += "_" + std::to_string(Pick(1, 3));
            // After one failure `ok` stays false and no further piece is placed.
            ok = ok && Place(code);
        }
        for (int i = 0; i < _o.FixedRopes; ++i)
            ok = ok && Place("4_" + std::to_string(Pick(1, 2)) + "_0");
        for (int i = 0; i < _o.TurnableRopes; ++i)
            ok = ok && Place("2_" + std::to_string(Pick(1, 2)) + "_0_1");
        for (int i = 0; i < _o.DiagonalRopes; ++i)
            ok = ok && Place("4_" + std::to_string(Pick(3, 4)) + "_0");
        for (int i = 0; i < _o.CutRopes; ++i)
            ok = ok && Place("4_" + std::to_string(Pick(1, 4)) + "_0_" + std::to_string(Pick(1, 3)));
        for (int i = 0; i < _o.RailRopes; ++i)
            ok = ok && Place("2_" + std::to_string(Pick(1, 2)) + "_0_0_" + Rail());
        for (int i = 0; i < _o.Bombs; ++i)
            ok = ok && Place("3");
        for (int i = 0; i < _o.RailBombs; ++i)
            ok = ok && Place("3_" + Rail());
        // An empty result can only mean failure, because a finished layout has at least one row.
        return ok ? _rows : std::vector<CellRow>{};
    }

private:
    const GenerateOptions& _o;
    std::mt19937& _rng;
    std::vector<CellRow> _rows;
};

} // namespace

std::optional<GeneratedStage> GenerateStage(const GenerateOptions& options,
                                            const ProjectName::InGame::FlightSettings& settings) {
    if (options.Rows < 1 || options.Rows > 14 || options.Balls < 1)
        return std::nullopt;
    // Seeded outside the loop: seeding inside it would lay out the same board at every attempt.
    std::mt19937 rng(options.Seed);
    for (int attempt = 0; attempt < options.Attempts; ++attempt) {
        Layout layout(options, rng);
        auto rows = layout.Build();
        if (rows.empty())
            continue;
        // A copy, so the caller's options stay as they are. With 4 balls, 2 turnable ropes and 1
        // rail rope, a negative limit becomes 10.
        auto solverOptions = options.Solver;
        // A stage worth shipping clears in about one move per ball plus its turns and lock waits; looking
        // further only makes hopeless boards slow to reject.
        if (solverOptions.MoveLimit < 0)
            solverOptions.MoveLimit = options.Balls + options.TurnableRopes + options.RailRopes + 3;
        // The solver calls this factory again for each rebuild, so `rows` must stay intact until
        // Solve returns; it is moved out only afterwards.
        auto result =
            StageSolver::Solve([&rows, &settings] { return MakeBoard(rows, settings); }, solverOptions);
        if (!result.Solvable)
            continue;
        GeneratedStage stage;
        stage.Rows = std::move(rows);
        stage.MinMoves = result.MinMoves;
        // Fewest 5 with 1 spare gives 6. A negative spare counts as 0, so the stage never allows
        // fewer moves than its solution needs.
        stage.MoveCount = result.MinMoves + std::max(0, options.SpareMoves);
        stage.Solution = std::move(result.Solution);
        return stage;
    }
    return std::nullopt;
}

} // namespace StageTool
