#include "app/screen/WideScreenResize.h"

#include "app/settings/GlobalParameter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"

WideScreenResize::WideScreenResize()
    : WideScreenJudgeRate(GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x) {}

void WideScreenResize::Awake() {
    const auto& app = Engine::Runtime::Current().App();
    Apply(app.ScreenWidth, app.ScreenHeight);
}

void WideScreenResize::Apply(int screenWidth, int screenHeight) {
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (!scaler || screenWidth <= 0)
        return;
    if (WideScreenJudgeRate > static_cast<float>(screenHeight) / static_cast<float>(screenWidth))
        scaler->MatchWidthOrHeight = 1.0f;
}
