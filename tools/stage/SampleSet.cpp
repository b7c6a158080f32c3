/*
 * Makes the sample stages and writes them as four table files. SampleRecipes lists one recipe per
 * stage in play order. WriteSampleSet solves the board of a recipe that has one and generates a
 * board for the others, then adds rows to four arrays linked by the stage's number. The files are
 * written only after the last stage has succeeded, so a stage that cannot be made leaves the
 * existing files as they were.
 */
#include "tools/stage/SampleSet.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "data/master/game/StageCameraDAO.h"

namespace StageTool {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Writes one table file; rows as objects.
bool WriteTable(const fs::path& file, const char* table, const ordered_json& rows, std::string& error) {
    // Opening empties an existing file but does not create a missing folder; that counts as a
    // failure.
    std::ofstream out(file);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    out << "{\n  \"" << table << "\": [\n";
    for (size_t i = 0; i < rows.size(); ++i)
        out << "    " << rows[i].dump() << (i + 1 < rows.size() ? ",\n" : "\n");
    out << "  ]\n}\n";
    return static_cast<bool>(out);
}

} // namespace

// A recipe's place in the list is its stage number, so its order matters: the first is written by
// hand and the 29 lines give stages 2 to 30. The hard ones fall on stages 10, 15, 20, 25 and 30.
std::vector<SampleRecipe> SampleRecipes() {
    // One line per stage after the first: the board and its gimmick mix.
    struct Line {
        // The table below fills these fields by position, so a field added or moved here needs the
        // same change in each line. The first line reads as 4 rows, 6 columns, 2 balls and 2
        // colours, with no gimmicks.
        int Rows, Columns, Balls, Colors;
        int Locked, Fixed, Turnable, Diagonal, Cut, RailRopes, Bombs, RailBombs;
        int GimmickTutorial;
        bool Hard;
    };
    // clang-format off
    static const Line lines[] = {
        // rows cols balls colours | locked fixed turn diag cut rail bombs railbombs | tutorial hard
        {4, 6, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {5, 6, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {5, 7, 3, 3, 0, 1, 0, 0, 0, 0, 0, 0, 1, false},
        {6, 7, 4, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, false},
        {6, 8, 4, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, false},
        {6, 8, 5, 3, 0, 1, 2, 0, 0, 0, 0, 0, 0, false},
        {7, 8, 5, 4, 0, 0, 0, 2, 0, 0, 0, 0, 0, false},
        {7, 9, 5, 4, 0, 0, 1, 2, 0, 0, 0, 0, 0, false},
        {7, 9, 6, 4, 0, 2, 1, 2, 0, 0, 0, 0, 0, true},
        {7, 9, 5, 4, 0, 1, 0, 0, 1, 0, 0, 0, 0, false},
        {8, 9, 6, 4, 0, 0, 0, 1, 2, 0, 0, 0, 0, false},
        {8, 9, 6, 4, 0, 1, 0, 0, 0, 0, 1, 0, 2, false},
        {8, 10, 6, 5, 0, 0, 1, 1, 0, 0, 2, 0, 0, false},
        {8, 10, 7, 5, 0, 0, 0, 2, 1, 0, 2, 0, 0, true},
        {8, 10, 6, 5, 0, 1, 0, 0, 0, 1, 0, 0, 0, false},
        {9, 10, 7, 5, 0, 0, 0, 1, 0, 2, 0, 0, 0, false},
        {9, 10, 7, 5, 0, 1, 0, 0, 0, 0, 1, 1, 0, false},
        {9, 10, 7, 5, 0, 0, 1, 0, 0, 1, 0, 1, 0, false},
        {9, 10, 8, 6, 0, 0, 0, 2, 0, 1, 1, 1, 0, true},
        {9, 10, 7, 6, 1, 1, 0, 0, 0, 0, 0, 0, 0, false},
        {10, 10, 8, 6, 2, 0, 0, 2, 0, 0, 0, 0, 0, false},
        {10, 10, 8, 6, 2, 0, 2, 0, 0, 0, 1, 0, 0, false},
        {10, 10, 8, 6, 1, 0, 0, 0, 2, 0, 1, 0, 0, false},
        {10, 10, 9, 6, 2, 0, 0, 2, 0, 1, 1, 0, 0, true},
        {11, 10, 9, 6, 0, 0, 2, 2, 0, 0, 2, 0, 0, false},
        {11, 10, 9, 6, 0, 2, 0, 0, 2, 0, 0, 1, 0, false},
        {11, 10, 10, 6, 2, 0, 1, 0, 0, 1, 2, 0, 0, false},
        {12, 10, 10, 6, 0, 0, 0, 3, 1, 0, 1, 1, 0, false},
        {12, 10, 9, 6, 1, 0, 1, 2, 1, 1, 2, 0, 0, true},
    };
    // clang-format on
    std::vector<SampleRecipe> r;
    // 1: the tutorial's single ball (the ball tutorial points at column 5, middle row).
    SampleRecipe first;
    // A filled Fixed list is what makes WriteSampleSet solve this board instead of generating one;
    // recipes from the lines leave it empty.
    first.Fixed = {CellRow{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                   CellRow{"0", "0", "0", "0", "1_1_1", "0", "0", "0", "0", "0"},
                   CellRow{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}};
    first.TutorialId = 1;
    r.push_back(first);
    for (const auto& l : lines) {
        SampleRecipe s;
        auto& o = s.Mix;
        o.Rows = l.Rows;
        o.Columns = l.Columns;
        o.Balls = l.Balls;
        o.Colors = l.Colors;
        o.LockedBalls = l.Locked;
        o.FixedRopes = l.Fixed;
        o.TurnableRopes = l.Turnable;
        o.DiagonalRopes = l.Diagonal;
        o.CutRopes = l.Cut;
        o.RailRopes = l.RailRopes;
        o.Bombs = l.Bombs;
        o.RailBombs = l.RailBombs;
        // The seed comes from the stage number, as the first recipe is already in `r`: stage 2
        // gets 2 * 7919 = 15838. Inserting a line therefore gives the stages after it new seeds,
        // and their boards may change.
        o.Seed = static_cast<unsigned>(r.size() + 1) * 7919u;
        s.GimmickTutorialId = l.GimmickTutorial;
        s.Hard = l.Hard;
        r.push_back(s);
    }
    return r;
}

// Works through the recipes in order and stops at the first board that cannot be cleared or found,
// with the stage number in `error`. `report` gains one line per finished stage, so after a failure
// it still holds the earlier ones.
bool WriteSampleSet(const fs::path& gameDir, const ProjectName::InGame::FlightSettings& settings,
                    std::vector<std::string>& report, std::string& error) {
    ordered_json content = ordered_json::array(), cameras = ordered_json::array(),
                 stages = ordered_json::array(), orders = ordered_json::array();
    const auto recipes = SampleRecipes();
    // Runs on across stages, so each board row has its own id while content_id groups the rows of
    // one stage. Stage 1 has three rows and takes ids 1 to 3; stage 2 starts at 4.
    int rowId = 1;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        const auto& recipe = recipes[i];
        GeneratedStage stage;
        if (!recipe.Fixed.empty()) {
            SolveOptions options;
            // The solver is handed a function that builds the board from the recipe, not a
            // finished board, so each call starts from the same layout.
            auto result = StageSolver::Solve([&] { return MakeBoard(recipe.Fixed, settings); }, options);
            if (!result.Solvable) {
                error = "the fixed stage " + std::to_string(id) + " cannot be cleared";
                return false;
            }
            stage.Rows = recipe.Fixed;
            stage.MinMoves = result.MinMoves;
            // Allows two moves more than the shortest solution, so a board solved in 1 move would
            // give the player 3. Generated stages bring their own move count.
            stage.MoveCount = result.MinMoves + 2;
            stage.Solution = result.Solution;
        } else if (auto made = GenerateStage(recipe.Mix, settings)) {
            stage = std::move(*made);
        } else {
            error = "no solvable board found for stage " + std::to_string(id);
            return false;
        }
        for (const auto& row : stage.Rows) {
            ordered_json r{{"id", rowId++}, {"content_id", id}};
            // Index 0 goes to col_1 and index 9 to col_10. The JSON type keeps insertion order, so
            // the columns appear in the file in this order.
            for (size_t c = 0; c < 10; ++c)
                r["col_" + std::to_string(c + 1)] = row[c];
            content.push_back(r);
        }
        // The camera is chosen by the height of the board, so it has to come after stage.Rows is
        // filled, whichever branch did that.
        auto cam = MakeCameraRow(static_cast<int>(stage.Rows.size()), id);
        cameras.push_back({{"id", id},
                           {"content_id", id},
                           {"position_x", cam->PositionX},
                           {"position_y", cam->PositionY},
                           {"position_z", cam->PositionZ},
                           {"zoom", cam->Zoom}});
        // Stage, content and order numbers are all `id`, so the play order is the recipe order.
        // The hard flag touches only the order row below: it sets cell_type and icon_type to 1,
        // raises the coins from 20 to 40 and sets clear_reward_id to 2.
        stages.push_back({{"id", id},
                          {"stage_id", id},
                          {"content_id", id},
                          {"move_count", stage.MoveCount},
                          {"tutorial_id", recipe.TutorialId},
                          {"gimmick_tutorial_id", recipe.GimmickTutorialId},
                          {"player_gimmick_tutorial_id", 0}});
        // From stage 11 on the stages repeat once the list runs out; interstitials from stage 4 on.
        orders.push_back({{"id", id},
                          {"order_id", id},
                          {"stage_id", id},
                          {"is_repeat", id > 10 ? 1 : 0},
                          {"is_show_ads_on_clear", id > 3 ? 1 : 0},
                          {"is_show_ads_on_exit", id > 3 ? 1 : 0},
                          {"is_show_ads_on_reset", 0},
                          {"cell_type", recipe.Hard ? 1 : 0},
                          {"icon_type", recipe.Hard ? 1 : 0},
                          {"clear_coin_count", recipe.Hard ? 40 : 20},
                          {"clear_reward_id", recipe.Hard ? 2 : 0},
                          {"inter_ad_interval", 60}});
        report.push_back("stage " + std::to_string(id) + ": " + std::to_string(stage.Rows.size()) +
                         " rows, moves " + std::to_string(stage.MoveCount) + ", fewest " +
                         std::to_string(stage.MinMoves) + " [" + StageSolver::Describe(stage.Solution) + "]");
        std::clog << report.back() << std::endl; // generation takes a while: show each stage as it is made
    }
    // The files are written in turn, and the first failure skips the rest, so tables written
    // before it are already replaced by then.
    return WriteTable(gameDir / "stage_content.json", "stage_content", content, error) &&
           WriteTable(gameDir / "stage_camera.json", "stage_camera", cameras, error) &&
           WriteTable(gameDir / "stage_normal.json", "stage_normal", stages, error) &&
           WriteTable(gameDir / "stage_normal_order.json", "stage_normal_order", orders, error);
}

} // namespace StageTool
