#pragma once

#include <vector>

#include "app/mvvm/Model.h"
#include "outgame/login_bonus/LoginBonusService.h"

namespace Kel::LoginBonus {

// Today's place in the login bonus, read once when the home scene opens; empty while the bonus is off.
class LoginBonusModel : public Shared::MVVM::Model {
public:
    LoginBonusModel();

    int GroupId = 0;
    // Days already received in the group; today is StepId + 1.
    int StepId = 0;
    std::vector<LoginBonusService::Row> Dtos;
    bool IsShowAllGet = false;

    // On, the stage count reached "login_bonus_unlock_stage_index", and a date line passed since the last.
    bool CanRecive(int stageCount) const;
    // Today's lines, once: the popup's button and its close both ask.
    void ReciveReward();
    void ReciveAllReward();
};

} // namespace Kel::LoginBonus
