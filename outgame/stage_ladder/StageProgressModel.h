/*
 * Holds the data the ladder is drawn from. The model's constructor fills the entries and flags;
 * each entry carries its own position and the current one, so a cell can tell whether it is
 * cleared, current or ahead without asking the model.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/mvvm/Model.h"

namespace Kel::StageProgress {

enum class StageProgressCellType { Default = 0, HardLevel = 1 };
enum class StageProgressIconType { None = 0, TreasureBox = 1 };

struct StageProgressCellData {
    StageProgressCellData(int positionIndex, int currentPositionIndex, int stageIndex,
                          StageProgressCellType cellType, StageProgressIconType iconType)
        : PositionIndex(positionIndex), CurrentPositionIndex(currentPositionIndex), StageIndex(stageIndex),
          CellType(cellType), IconType(iconType) {}
    int PositionIndex;
    int CurrentPositionIndex;
    int StageIndex;
    StageProgressCellType CellType;
    StageProgressIconType IconType;
    // Stage numbers start at 1; 0 or less marks an empty place.
    bool Enable() const { return StageIndex > 0; }
    bool IsCurrentStage() const { return PositionIndex == CurrentPositionIndex; }
    // With the current position at 5, positions 0 to 4 are cleared, 5 is current and 6 onwards is
    // neither.
    bool IsClearedStage() const { return PositionIndex < CurrentPositionIndex; }
};

// The ladder's window of stages around the next one to play: five cleared stages behind it at most.
class StageProgressModel : public Shared::MVVM::Model {
public:
    static constexpr int TOTAL_STAGE_COUNT = 30;
    static constexpr int PREV_STAGE_COUNT = 5;
    using CellInfo = std::function<std::pair<StageProgressCellType, StageProgressIconType>(int stageCount)>;

    StageProgressModel(int stageCount, bool isClearStage, const CellInfo& cellInfo);

    // (stage numbers, index of the current one); a count below 1 reads as 1.
    static std::pair<std::vector<int>, int> CreateStageCounts(int stageCount);

    std::vector<StageProgressCellData> Datas;
    int CurrentDataIndex = 0;
    // Kept as passed in, so a count of 0 stays 0 here although the window treats it as 1.
    int NormalStageTotalCount = 0;
    bool IsHardLevel = false;
    bool IsPlayAnim = false;
    bool IsPlayProgressAnim = false;
    bool HasMaxBeforeStage() const { return CurrentDataIndex > 4; }
    // Points into Datas, so it holds only until that vector changes; null when the index is
    // outside it.
    const StageProgressCellData* CurrentData() const {
        return CurrentDataIndex >= 0 && CurrentDataIndex < static_cast<int>(Datas.size())
                   ? &Datas[static_cast<std::size_t>(CurrentDataIndex)]
                   : nullptr;
    }
};

} // namespace Kel::StageProgress
