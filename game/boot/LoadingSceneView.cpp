/*
 * Drives the boot screen's labels through weak references and skips a label that is gone.
 */
#include "game/boot/LoadingSceneView.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace ProjectName::Loading {

void LoadingSceneView::Init(const std::string& appVersion) {
    // Half a second out and half a second back gives a one-second blink. The link ties the endless
    // tween to this view.
    if (auto* label = _loadingText.Get())
        Engine::Tweens::Fade(*label, 0.0f, 0.5f)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetLink(this);
    if (auto* version = _appVerText.Get())
        version->SetText(appVersion);
}

void LoadingSceneView::SetMasterInfo(int gameMasterVersion, const std::string& env) {
    auto* text = _masterInfo.Get();
    if (!text)
        return;
    const std::string version = std::to_string(gameMasterVersion);
    // Version 12 gives "_12" with an empty environment and "_12_dev" with "dev".
    text->SetText(env.empty() ? "_" + version : "_" + version + "_" + env);
}

} // namespace ProjectName::Loading
