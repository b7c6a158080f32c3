#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "outgame/daily_mission_panel/DailyMissionModel.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine
namespace ProjectName::Common {
class ShineEffect;
}

namespace Kel::DailyMission {

class DailyMissionCellVM;
class RewardIconView;
class RewardReciveAnimView;

// The daily-mission panel of a stage's clear: today's missions, the counts that went up, the time left
// today, and the reward box that opens when the last mission is cleared. Hidden until PlayShowAnim.
class DailyMissionVM : public Shared::MVVM::VM<DailyMissionModel> {
public:
    Engine::WeakRef<Engine::RectTransform> _root;
    Engine::WeakRef<Engine::CanvasGroup> _cg;
    std::vector<Engine::WeakRef<DailyMissionCellVM>> _cells;
    Engine::WeakRef<Engine::Text> _remainingTimeText;
    Engine::WeakRef<RewardIconView> _rewardIcon;
    Engine::WeakRef<ProjectName::Common::ShineEffect> _shinyEffect;
    Engine::WeakRef<RewardReciveAnimView> _rewardReciveAnim;
    int _cellCount = 0;

    // As many rows as both the panel and the model have; the panel hidden and transparent.
    void Init(std::shared_ptr<DailyMissionModel> model) override;
    void SetRemainTime(std::int64_t seconds);
    // Fades and slides in, then the updates and the reward; one sequence that dies with the panel.
    Engine::Sequence PlayShowAnim();
    // Fades out, then hides.
    Engine::Tween PlayHideAnim();

    // "05h 07m" for 18420: the seconds read as a time of day (UTC), hour and minute in two digits.
    static std::string RemainTimeText(std::int64_t seconds);

private:
    glm::vec2 _rootPos{0.0f};
    bool _rootPosTaken = false;
};

} // namespace Kel::DailyMission
