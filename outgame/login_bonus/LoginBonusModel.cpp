/*
 * Takes a snapshot of the player's login-bonus place from the service and passes reward requests
 * on to it. While the bonus is off, the snapshot stays empty, and empty rows block both ways of
 * granting.
 */
#include "outgame/login_bonus/LoginBonusModel.h"

#include "data/service/ParameterService.h"

namespace Kel::LoginBonus {

LoginBonusModel::LoginBonusModel() {
    auto& service = LoginBonusService::I();
    if (!service.Enable)
        return;
    GroupId = service.CurrentGroupId();
    StepId = service.CurrentStepId();
    Dtos = service.GetLoginBonus(GroupId);
    IsShowAllGet = ParameterService::I().GetBool("login_bonus_is_show_all_get");
}

bool LoginBonusModel::CanRecive(int stageCount) const {
    // A group with no rows has nothing to show or grant.
    return LoginBonusService::I().Enable && !Dtos.empty() &&
           stageCount >= ParameterService::I().GetInt("login_bonus_unlock_stage_index") &&
           LoginBonusService::I().CanRecive();
}

void LoginBonusModel::ReciveReward() {
    auto& service = LoginBonusService::I();
    // StepId stays as read at construction, so a repeated request asks about the same day.
    if (Dtos.empty() || service.IsAlreadyReceive(GroupId, StepId))
        return;
    service.ReciveReward(GroupId);
}

void LoginBonusModel::ReciveAllReward() {
    if (!Dtos.empty())
        LoginBonusService::I().ReciveAllReward(GroupId);
}

} // namespace Kel::LoginBonus
