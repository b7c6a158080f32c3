#include "outgame/login_bonus/LoginBonusService.h"

void LoginBonusService::Init() {
    Enable = true;
    _isInitialized = true;
}
