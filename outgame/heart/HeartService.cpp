#include "outgame/heart/HeartService.h"

#include "data/service/ParameterService.h"

void HeartService::Init() {
    auto& params = ParameterService::I();
    _recoveryInterval = params.GetInt("heart_recovery_interval");
    _maxHeart = params.GetInt("heart_max");
    _isInitialized = true;
}
