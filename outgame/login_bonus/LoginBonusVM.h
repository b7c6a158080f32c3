#pragma once

#include "app/mvvm/VM.h"
#include "engine/async/Task.h"
#include "outgame/login_bonus/LoginBonusModel.h"

namespace Kel::LoginBonus {

// Opens the day's login-bonus popup from the home scene.
class LoginBonusVM : public Shared::MVVM::VM<LoginBonusModel> {
public:
    // Completes at once when nothing is due; otherwise when the popup has hidden. The day is granted once
    // whether the player receives it or closes the popup.
    Engine::Task<void> ShowLoginBonusPopup(int stageCount);
};

} // namespace Kel::LoginBonus
