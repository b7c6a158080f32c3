#pragma once

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "outgame/daily_mission_panel/DailyMissionCellModel.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Kel::DailyMission {

// One mission row: its title, "progress/goal" until it is clear, then a check.
class DailyMissionCellVM : public Shared::MVVM::VM<DailyMissionCellModel> {
public:
    Engine::WeakRef<Engine::Text> _missionTitle;
    Engine::WeakRef<Engine::GameObject> _progressInfo;
    Engine::WeakRef<Engine::Text> _progressCountText;
    Engine::WeakRef<Engine::Text> _clearCountText;
    Engine::WeakRef<Engine::GameObject> _checkIcon;

    // Shows the mission as it was before the update.
    void Init(std::shared_ptr<DailyMissionCellModel> model) override;
    // The check instead of the counts when clear.
    void SetClear(bool isClear);
    // The counts pop and move to the new progress (empty when it did not go up); dies with the row.
    Engine::Sequence PlayUpdateAnim();
};

} // namespace Kel::DailyMission
