#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/stage/StageSolver.h"

namespace StageTool {

// A stage as the game chooses it: its stage_normal row.
struct StageInfo {
    int StageId = 0;
    int ContentId = 0;
    int MoveCount = 0;
};

// Reads the readable master sources (<dir>/game/*.json) into the game master cache, as if downloaded, so the
// game's own board and tuning lookups answer from them.
bool LoadMasterSources(const std::filesystem::path& masterdataDir, std::string& error);
// The stage_normal rows of the cached game master, in table order.
std::vector<StageInfo> CachedStages();
// Boards of a cached stage's content, laid out by the game's own lookups (no tutorials: the solver plays
// every ball).
StageSolver::BoardFactory CachedBoard(const StageInfo& stage);

} // namespace StageTool
