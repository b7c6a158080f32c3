/*
 * Builds the window of stages for the ladder: picks the stage numbers, asks the callback for each
 * one's type and icon, then sets the animation and hard-level flags.
 */
#include "outgame/stage_ladder/StageProgressModel.h"

#include <algorithm>

#include "data/service/ParameterService.h"

namespace Kel::StageProgress {

// Up to 5 the window starts at stage 1: a count of 3 gives stages 1 to 27 with index 2. Above 5 it
// slides: 8 gives stages 3 to 27 with index 5.
std::pair<std::vector<int>, int> StageProgressModel::CreateStageCounts(int stageCount) {
    const int n = std::max(1, stageCount);
    std::vector<int> stages;
    if (n > PREV_STAGE_COUNT) {
        for (int i = 0; i < TOTAL_STAGE_COUNT - PREV_STAGE_COUNT; ++i)
            stages.push_back(n - PREV_STAGE_COUNT + i);
        return {std::move(stages), PREV_STAGE_COUNT};
    }
    for (int s = 1; s <= TOTAL_STAGE_COUNT - n; ++s)
        stages.push_back(s);
    return {std::move(stages), n - 1};
}

StageProgressModel::StageProgressModel(int stageCount, bool isClearStage, const CellInfo& cellInfo)
    : NormalStageTotalCount(stageCount) {
    auto [stages, current] = CreateStageCounts(stageCount);
    CurrentDataIndex = current;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        auto info = cellInfo ? cellInfo(stages[i])
                             : std::pair{StageProgressCellType::Default, StageProgressIconType::None};
        Datas.emplace_back(static_cast<int>(i), current, stages[i], info.first, info.second);
    }
    IsPlayAnim = ParameterService::I().GetBool("home_stage_progress_anim_enable");
    // With a count of 1 no stage lies behind the current one, so there is no progress to play.
    IsPlayProgressAnim = stageCount > 1 && isClearStage && IsPlayAnim;
    const auto* data = CurrentData();
    IsHardLevel = data && data->CellType == StageProgressCellType::HardLevel;
}

} // namespace Kel::StageProgress
