/*
 * Runs one stage command from start to exit code: it checks the command name, creates the engine
 * runtime, loads the master data and then hands over to the command's own function. Those
 * functions parse their remaining arguments themselves and return 0, 1 or 2, which is passed on
 * unchanged. Solve and Render take stages from the loaded cache, while Generate lays out new
 * boards and Render can also read one from text. The runtime lives in RunStageCommand, so boards
 * and renderers exist only while a command runs.
 */
#include "tools/stage/StageCommands.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/core/Runtime.h"
#include "ingame/board/PuzzleBoardModel.h"
#include "ingame/flight/FlightSettings.h"
#include "tools/stage/BoardText.h"
#include "tools/stage/SampleSet.h"
#include "tools/stage/StageCatalog.h"
#include "tools/stage/StageGenerator.h"
#include "tools/stage/StageRenderer.h"

namespace StageTool {

namespace {

using Args = std::vector<std::string>;

constexpr int MaxColumns = 10;
constexpr int MaxRows = 14;
constexpr int ColourCount = ProjectName::InGame::PuzzleBoardModel::BallTemplateCount;

int Usage(std::ostream& err) {
    err << "usage: stage solve <masterdata> [stage id ...]\n"
           "       stage generate <masterdata> <rows> <cols> <balls> [fixed|turnable|diagonal|cut|"
           "railropes|bombs|railbombs|locked|colors|spare|seed=N ...]\n"
           "       stage samples <masterdata>\n"
           "       stage render <masterdata> <stage id | board file | -> <out.png> [WxH]\n"
           "  rows 1.."
        << MaxRows << ", cols 1.." << MaxColumns << ", colors 1.." << ColourCount
        << "; a board file holds rows as `stage generate` prints them (- reads them from standard input)\n";
    return 2;
}

// Accepts a whole decimal number from -1000000 to 1000000 and leaves `out` alone on failure. "12x"
// fails because parsing stops at the x. Empty text needs its own test, since there the end pointer
// already stands on the terminator. A number too big for long comes back as the largest long and
// fails the range test.
bool ToInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < -1000000 || v > 1000000)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Solves the listed stages, or all of them when no id is given. The loop runs over the table, so
// results come in table order and an id given twice is solved once.
int Solve(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<int> only;
    for (size_t i = 2; i < args.size(); ++i) {
        int id = 0;
        if (!ToInt(args[i], id))
            return Usage(err);
        only.push_back(id);
    }
    const auto stages = CachedStages();
    std::vector<int> missing;
    for (int id : only)
        if (std::none_of(stages.begin(), stages.end(), [id](const StageInfo& s) { return s.StageId == id; }))
            missing.push_back(id);
    // Unknown ids do not stop the run: the known stages are still solved, but the exit code will
    // be 1.
    for (int id : missing)
        err << "no stage " << id << " in the master data\n";
    int failures = static_cast<int>(missing.size());
    for (const auto& stage : stages) {
        if (!only.empty() && std::find(only.begin(), only.end(), stage.StageId) == only.end())
            continue;
        SolveOptions options;
        // The stage's own move count is the limit, so "solvable" here means cleared within the
        // moves the player gets.
        options.MoveLimit = stage.MoveCount;
        auto r = StageSolver::Solve(CachedBoard(stage), options);
        out << "stage " << stage.StageId << ": moves " << stage.MoveCount;
        if (r.Solvable)
            out << ", fewest " << r.MinMoves << " [" << StageSolver::Describe(r.Solution) << "]\n";
        else
            out << ", NOT solvable" << (r.GaveUp ? " (search gave up)" : "")
                << (r.Error.empty() ? "" : ": " + r.Error) << "\n";
        // A search that gave up counts as a failure too, although it proves nothing about the
        // board.
        failures += r.Solvable ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

// Brings a size into the range the board has, saying so when it has to; false for a size below 1.
bool FitSize(const char* what, int& value, int most, std::ostream& err) {
    if (value < 1) {
        err << what << " must be at least 1\n";
        return false;
    }
    if (value > most) {
        err << what << " " << value << " shrunk to " << most << " (the most a board has)\n";
        value = most;
    }
    return true;
}

int Generate(const Args& args, std::ostream& out, std::ostream& err) {
    GenerateOptions o;
    if (args.size() < 5 || !ToInt(args[2], o.Rows) || !ToInt(args[3], o.Columns) || !ToInt(args[4], o.Balls))
        return Usage(err);
    // The keys point straight into `o`, so a parsed value lands in its option at once. A key left
    // out keeps the default, and a repeated key keeps its last value.
    const std::map<std::string, int*> keys{{"fixed", &o.FixedRopes},       {"turnable", &o.TurnableRopes},
                                           {"diagonal", &o.DiagonalRopes}, {"cut", &o.CutRopes},
                                           {"railropes", &o.RailRopes},    {"bombs", &o.Bombs},
                                           {"railbombs", &o.RailBombs},    {"locked", &o.LockedBalls},
                                           {"colors", &o.Colors},          {"spare", &o.SpareMoves}};
    for (size_t i = 5; i < args.size(); ++i) {
        const auto& arg = args[i];
        auto eq = arg.find('=');
        int value = 0;
        // "bombs=2" splits into the key "bombs" and the value 2; a bare "bombs" is a usage error.
        if (eq == std::string::npos || !ToInt(arg.substr(eq + 1), value))
            return Usage(err);
        const auto key = arg.substr(0, eq);
        if (key == "seed") {
            // Handled before the sign test because a negative seed is allowed: it wraps to a large
            // unsigned number and still gives a repeatable board.
            o.Seed = static_cast<unsigned>(value);
            continue;
        }
        auto it = keys.find(key);
        if (it == keys.end())
            return Usage(err);
        if (value < 0) {
            err << key << " cannot be negative\n";
            return 2;
        }
        *it->second = value;
    }
    // Sizes are fitted before the pieces are counted, so the count below is compared with the
    // board that will really be made. The first size below 1 ends the chain with its own message.
    if (!FitSize("rows", o.Rows, MaxRows, err) || !FitSize("cols", o.Columns, MaxColumns, err) ||
        !FitSize("balls", o.Balls, MaxRows * MaxColumns, err))
        return 2;
    // Refused, not shrunk as the sizes are. colors=0 gets past the negative test above and is
    // caught here.
    if (o.Colors < 1 || o.Colors > ColourCount) {
        err << "colors=" << o.Colors << ": the game's balls have colours 1.." << ColourCount << "\n";
        return 2;
    }
    // Locked balls are left out because they are among the balls already counted. Balls are at
    // most 140 by now and the seven other counts at most 1000000 each, so the sum fits an int. For
    // example, 4 balls and 3 bombs make 7 pieces, too many for 2 x 3 cells.
    const int pieces = o.Balls + o.FixedRopes + o.TurnableRopes + o.DiagonalRopes + o.CutRopes + o.RailRopes +
                       o.Bombs + o.RailBombs;
    if (pieces > o.Rows * o.Columns) {
        err << pieces << " pieces do not fit on " << o.Rows << " x " << o.Columns << " cells\n";
        return 1;
    }
    auto stage = GenerateStage(o, ProjectName::InGame::FlightSettings::FromParameters());
    if (!stage) {
        err << "no solvable board of that mix was found\n";
        return 1;
    }
    // Cells are separated by tabs and rows by line ends, the form `stage render` reads back. The
    // summary line after them is not part of the board.
    for (const auto& row : stage->Rows) {
        for (size_t c = 0; c < row.size(); ++c)
            out << (c ? "\t" : "") << row[c];
        out << "\n";
    }
    out << "moves " << stage->MoveCount << ", fewest " << stage->MinMoves << " ["
        << StageSolver::Describe(stage->Solution) << "]\n";
    return 0;
}

int Samples(const Args& args, std::ostream& err) {
    std::vector<std::string> report;
    std::string error;
    // The set goes into the same game folder the master sources were loaded from.
    const bool ok = WriteSampleSet(std::filesystem::path(args[1]) / "game",
                                   ProjectName::InGame::FlightSettings::FromParameters(), report, error);
    if (!ok)
        err << error << "\n";
    return ok ? 0 : 1;
}

// The board to draw: a stage of the master data by id, else layout rows from a file (or standard input).
int Render(const Args& args, std::ostream& err) {
    if (args.size() != 4 && args.size() != 5)
        return Usage(err);
    const std::string& which = args[2];
    const std::filesystem::path png = args[3];
    // Keeps its default of 540 x 960 when no size argument is given.
    RenderSize size;
    if (args.size() == 5 && !ParseRenderSize(args[4], size)) {
        err << "screen size " << args[4] << ": give it as WxH, each 16 to 4096 pixels\n";
        return 2;
    }
    std::string error;
    int id = 0;
    // Text that is a number is taken as a stage id, so a board file named 12 has to be given as
    // ./12. A lone "-" is not a number and goes on to standard input.
    if (ToInt(which, id)) {
        for (const auto& stage : CachedStages())
            if (stage.StageId == id) {
                if (RenderStage(CachedBoard(stage), png, size, error))
                    return 0;
                err << error << "\n";
                return 1;
            }
        // Reached only when no stage matched, since a match returns from inside the loop whether
        // or not it could be drawn.
        err << "no stage " << id << " in the master data\n";
        return 1;
    }
    std::string text;
    if (which == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(which, std::ios::binary);
        if (!in) {
            err << "cannot read the board file " << which << "\n";
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto rows = ParseBoardText(text, error);
    if (!rows) {
        err << which << ": " << error << "\n";
        return 1;
    }
    const auto settings = ProjectName::InGame::FlightSettings::FromParameters();
    // Holds references to `rows` and `settings`, so both must stay alive until RenderStage
    // returns.
    auto make = [&rows, &settings] { return MakeBoard(*rows, settings); };
    if (RenderStage(make, png, size, error))
        return 0;
    err << which << ": " << error << "\n";
    return 1;
}

} // namespace

int RunStageCommand(const Args& args, std::ostream& out, std::ostream& err) {
    // Every command needs the master data folder in args[1]. This and the name are checked first,
    // so a mistyped command is answered without starting the engine or reading files.
    if (args.size() < 2)
        return Usage(err);
    const std::string& command = args[0];
    if (command != "solve" && command != "generate" && command != "samples" && command != "render")
        return Usage(err);
    // Must come before the commands: solving and drawing work on the current runtime, and it has
    // to last until they return.
    Engine::Runtime runtime;
    std::string error;
    if (!LoadMasterSources(args[1], error)) {
        err << error << "\n";
        return 1;
    }
    if (command == "solve")
        return Solve(args, out, err);
    if (command == "generate")
        return Generate(args, out, err);
    if (command == "samples")
        return args.size() == 2 ? Samples(args, err) : Usage(err);
    return Render(args, err);
}

} // namespace StageTool
