/*
 * Chooses between the scaler's scene setting and height matching by comparing height / width with
 * a limit. Awake and Update both go through Apply, which acts only when the screen crosses that
 * limit.
 */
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

void WideScreenResize::Update() {
    const auto& app = Engine::Runtime::Current().App();
    if (app.ScreenWidth != _width || app.ScreenHeight != _height)
        Apply(app.ScreenWidth, app.ScreenHeight);
}

void WideScreenResize::Apply(int screenWidth, int screenHeight) {
    _width = screenWidth;
    _height = screenHeight;
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (!scaler || screenWidth <= 0)
        return;
    // The limit is 1136 / 640 = 1.775: 1920x1080 gives 0.5625 and is wide, 1080x2400 gives 2.22
    // and is not.
    const bool wide =
        WideScreenJudgeRate > static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (wide && !_matchingHeight) {
        // Saved only on entering wide mode; saving on a later wide size would store 1.0 as the
        // scene's value.
        _sceneMatch = scaler->MatchWidthOrHeight;
        _matchingHeight = true;
        scaler->MatchWidthOrHeight = 1.0f;
    } else if (!wide && _matchingHeight) {
        _matchingHeight = false;
        scaler->MatchWidthOrHeight = _sceneMatch;
    }
}
