// stage: checks, makes and draws stages with the game's own planner.
//   stage solve <masterdata> [stage id ...]        fewest moves of each stage, and whether its moves suffice
//   stage generate <masterdata> <rows> <cols> <balls> [key=value ...] [seed=N]
//                                                  one solvable board of that mix, printed as layout rows
//   stage samples <masterdata>                     regenerates the shipped stages into <masterdata>/game
//   stage render <masterdata> <stage id> <out.png> draws the stage's board
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "engine/core/Runtime.h"
#include "ingame/flight/FlightSettings.h"
#include "tools/stage/SampleSet.h"
#include "tools/stage/StageCatalog.h"
#include "tools/stage/StageRenderer.h"

namespace {

int Usage() {
    std::cerr << "usage: stage solve <masterdata> [stage id ...]\n"
                 "       stage generate <masterdata> <rows> <cols> <balls> [fixed|turnable|diagonal|cut|"
                 "railropes|bombs|railbombs|locked|colors|spare|seed=N ...]\n"
                 "       stage samples <masterdata>\n"
                 "       stage render <masterdata> <stage id> <out.png>\n";
    return 2;
}

bool ToInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < -1000000 || v > 1000000)
        return false;
    out = static_cast<int>(v);
    return true;
}

int Solve(int argc, char** argv) {
    std::vector<int> only;
    for (int i = 3; i < argc; ++i) {
        int id = 0;
        if (!ToInt(argv[i], id))
            return Usage();
        only.push_back(id);
    }
    int failures = 0;
    for (const auto& stage : StageTool::CachedStages()) {
        if (!only.empty() && std::find(only.begin(), only.end(), stage.StageId) == only.end())
            continue;
        StageTool::SolveOptions options;
        options.MoveLimit = stage.MoveCount;
        auto r = StageTool::StageSolver::Solve(StageTool::CachedBoard(stage), options);
        std::cout << "stage " << stage.StageId << ": moves " << stage.MoveCount;
        if (r.Solvable)
            std::cout << ", fewest " << r.MinMoves << " [" << StageTool::StageSolver::Describe(r.Solution)
                      << "]\n";
        else
            std::cout << ", NOT solvable" << (r.GaveUp ? " (search gave up)" : "")
                      << (r.Error.empty() ? "" : ": " + r.Error) << "\n";
        failures += r.Solvable ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

int Generate(int argc, char** argv) {
    StageTool::GenerateOptions o;
    if (argc < 6 || !ToInt(argv[3], o.Rows) || !ToInt(argv[4], o.Columns) || !ToInt(argv[5], o.Balls))
        return Usage();
    const std::map<std::string, int*> keys{{"fixed", &o.FixedRopes},       {"turnable", &o.TurnableRopes},
                                           {"diagonal", &o.DiagonalRopes}, {"cut", &o.CutRopes},
                                           {"railropes", &o.RailRopes},    {"bombs", &o.Bombs},
                                           {"railbombs", &o.RailBombs},    {"locked", &o.LockedBalls},
                                           {"colors", &o.Colors},          {"spare", &o.SpareMoves}};
    for (int i = 6; i < argc; ++i) {
        std::string arg = argv[i];
        auto eq = arg.find('=');
        int value = 0;
        if (eq == std::string::npos || !ToInt(arg.substr(eq + 1), value))
            return Usage();
        const auto key = arg.substr(0, eq);
        if (key == "seed")
            o.Seed = static_cast<unsigned>(value);
        else if (auto it = keys.find(key); it != keys.end())
            *it->second = value;
        else
            return Usage();
    }
    auto stage = StageTool::GenerateStage(o, ProjectName::InGame::FlightSettings::FromParameters());
    if (!stage) {
        std::cerr << "no solvable board of that mix was found\n";
        return 1;
    }
    for (const auto& row : stage->Rows) {
        for (size_t c = 0; c < row.size(); ++c)
            std::cout << (c ? "\t" : "") << row[c];
        std::cout << "\n";
    }
    std::cout << "moves " << stage->MoveCount << ", fewest " << stage->MinMoves << " ["
              << StageTool::StageSolver::Describe(stage->Solution) << "]\n";
    return 0;
}

int Samples(char** argv) {
    std::vector<std::string> report;
    std::string error;
    const bool ok =
        StageTool::WriteSampleSet(std::filesystem::path(argv[2]) / "game",
                                  ProjectName::InGame::FlightSettings::FromParameters(), report, error);
    if (!ok)
        std::cerr << error << "\n";
    return ok ? 0 : 1;
}

int Render(int argc, char** argv) {
    int id = 0;
    if (argc != 5 || !ToInt(argv[3], id))
        return Usage();
    for (const auto& stage : StageTool::CachedStages())
        if (stage.StageId == id) {
            std::string error;
            if (StageTool::RenderStage(StageTool::CachedBoard(stage), argv[4], error))
                return 0;
            std::cerr << error << "\n";
            return 1;
        }
    std::cerr << "no stage " << id << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    Engine::Runtime runtime;
    std::string error;
    if (!StageTool::LoadMasterSources(argv[2], error)) {
        std::cerr << error << "\n";
        return 1;
    }
    if (command == "solve")
        return Solve(argc, argv);
    if (command == "generate")
        return Generate(argc, argv);
    if (command == "samples" && argc == 3)
        return Samples(argv);
    if (command == "render")
        return Render(argc, argv);
    return Usage();
}
