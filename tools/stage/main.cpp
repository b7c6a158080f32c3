// stage: checks, makes and draws stages with the game's own planner.
//   stage solve <masterdata> [stage id ...]        fewest moves of each stage, and whether its moves suffice
//   stage generate <masterdata> <rows> <cols> <balls> [key=value ...] [seed=N]
//                                                  one solvable board of that mix, printed as layout rows
//   stage samples <masterdata>                     regenerates the shipped stages into <masterdata>/game
//   stage render <masterdata> <stage id | board file | -> <out.png>
//                                                  draws a stage's board, or one `stage generate` printed
#include <iostream>
#include <string>
#include <vector>

#include "tools/stage/StageCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        StageTool::RunStageCommand({}, std::cout, std::cout);
        return 0;
    }
    return StageTool::RunStageCommand(args, std::cout, std::cerr);
}
