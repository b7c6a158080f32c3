/*
 * Switches the button between its two looks by alpha and passes its clicks on.
 */
#include "outgame/second_clear_popup/InGameClearPopupContinueBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorn::InGame {

void InGameClearPopupContinueBtn::Init(bool isHard) {
    if (auto* cg = _normalArea.Get())
        cg->Alpha = isHard ? 0.0f : 1.0f;
    if (auto* cg = _hardArea.Get())
        cg->Alpha = isHard ? 1.0f : 0.0f;
}

void InGameClearPopupContinueBtn::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

Engine::Rx::Observable<Engine::Unit> InGameClearPopupContinueBtn::OnClickAsObservable() {
    if (auto* b = _btn.Get())
        return b->OnClickAsObservable();
    // Without a button, callers still get a stream to subscribe to, one that this class sends
    // nothing on.
    return _noClicks.AsObservable();
}

} // namespace Vorn::InGame
