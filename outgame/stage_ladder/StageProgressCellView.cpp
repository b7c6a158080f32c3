/*
 * Turns one stage's data into the look of a ladder cell and pops the cell in. Init has to come
 * first: it stores the data and the target scale that SetVisible and PlayShowAnim work from. A
 * cell whose data is not enabled turns transparent in Init and stays so, because both later calls
 * return at once for it. A widget that is not set just has its step skipped.
 */
#include "outgame/stage_ladder/StageProgressCellView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace Kel::StageProgress {

void StageProgressCellView::Init(const StageProgressCellData& data) {
    _data = data;
    // Read before PlayShowAnim overwrites the local scale with 0.3. A cell at scale 1 gets 1.2 as
    // the current stage and 1 otherwise.
    _scale = GetTransform().LocalScale().x * (data.IsCurrentStage() ? _activeScale : 1.0f);
    if (!data.Enable()) {
        if (auto* cg = _cg.Get())
            cg->Alpha = 0.0f;
        return;
    }
    SetBg(data);
    if (auto* t = _stageText.Get())
        t->SetText(std::to_string(data.StageIndex));
    if (auto* hard = _hardLevelIcon.Get())
        hard->SetEnabled(!data.IsClearedStage() && data.CellType == StageProgressCellType::HardLevel);
    const bool box = !data.IsClearedStage() && data.IconType == StageProgressIconType::TreasureBox;
    if (auto* icon = _icon.Get(); icon && box)
        SvgSpriteLibrary::SetSprite(icon, _treasureBoxIcon);
    if (auto* balloon = _balloonCg.Get())
        balloon->Alpha = box ? 1.0f : 0.0f;
    if (auto* effect = _activeEffect.Get())
        effect->SetActive(data.IsCurrentStage());
}

void StageProgressCellView::SetBg(const StageProgressCellData& data) {
    auto* bg = _bg.Get();
    if (!bg)
        return;
    // The first match wins: a cleared hard stage gets the clear sprite, and a hard stage that is
    // also current gets the hard one.
    const char* sprite = data.IsClearedStage()                               ? _clearBgSprite
                         : data.CellType == StageProgressCellType::HardLevel ? _hardBgSprite
                         : data.IsCurrentStage()                             ? _currentBgSprite
                                                                             : _unlockBgSprite;
    SvgSpriteLibrary::SetSprite(bg, sprite);
}

void StageProgressCellView::SetVisible(bool visible) {
    if (!Enable())
        return;
    if (auto* cg = _cg.Get())
        cg->Alpha = visible ? 1.0f : 0.0f;
}

void StageProgressCellView::PlayShowAnim(float extraDelay) {
    if (!Enable())
        return;
    _tween.Kill();
    GetTransform().SetLocalScale(glm::vec3(0.3f));
    auto self = Engine::RefOf(this);
    _tween = Engine::Tweens::Scale(GetTransform(), _scale, _showDur)
                 .SetDelay(_showDelay + extraDelay)
                 .SetEase(Engine::Ease::OutBack)
                 .SetLink(&GetGameObject())
                 .OnStart([self] {
                     // A cell hidden beforehand stays hidden through the delay, so it is not seen
                     // waiting at 0.3.
                     if (auto* c = self.Get())
                         c->SetVisible(true);
                 });
}

} // namespace Kel::StageProgress
