#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/stage/StageGenerator.h"

namespace StageTool {

// One stage of the shipped set: a hand-made board or a generator recipe, and its order settings.
struct SampleRecipe {
    std::vector<CellRow> Fixed; // used as it is when not empty (the tutorial stage)
    GenerateOptions Mix;
    int GimmickTutorialId = 0;
    int TutorialId = 0;
    bool Hard = false;
};

// The shipped stages in play order: growing boards, bringing in turnable ropes, diagonal ropes, cut
// counters, bombs, rails and locked balls in turn.
std::vector<SampleRecipe> SampleRecipes();

// Generates the set and writes stage_content.json, stage_camera.json, stage_normal.json and
// stage_normal_order.json into `gameDir`. Lists a line per stage in `report`.
bool WriteSampleSet(const std::filesystem::path& gameDir, const ProjectName::InGame::FlightSettings& settings,
                    std::vector<std::string>& report, std::string& error);

} // namespace StageTool
