#include "outgame/skin/SkinService.h"

void SkinService::Init() {
    _isInitialized = true;
}
