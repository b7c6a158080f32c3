/*
 * Holds a ladder cell's widgets, sprites and timings as public fields, to be filled in before
 * Init, which supplies the stage data and draws from them. Until Init runs there is no data, and
 * the cell counts as neither enabled nor cleared.
 */
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "outgame/stage_ladder/StageProgressModel.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Kel::StageProgress {

// One numbered stage of the ladder.
class StageProgressCellView : public Engine::Component {
public:
    Engine::WeakRef<Engine::CanvasGroup> _cg;
    Engine::WeakRef<Engine::Image> _bg;
    // Only the pointer is held, so a replacement string must outlive the cell.
    const char* _currentBgSprite = "Sprites/StageProgress/cell_current";
    const char* _clearBgSprite = "Sprites/StageProgress/cell_clear";
    const char* _unlockBgSprite = "Sprites/StageProgress/cell_lock";
    const char* _hardBgSprite = "Sprites/StageProgress/cell_hard";
    Engine::WeakRef<Engine::Text> _stageText;
    Engine::WeakRef<Engine::Image> _hardLevelIcon;
    Engine::WeakRef<Engine::CanvasGroup> _balloonCg;
    Engine::WeakRef<Engine::Image> _icon;
    const char* _treasureBoxIcon = "Sprites/StageProgress/treasure";
    Engine::WeakRef<Engine::GameObject> _activeEffect;
    float _activeScale = 1.2f;
    // Added to the extra delay that PlayShowAnim is given.
    float _showDelay = 0.0f;
    float _showDur = 0.25f;

    void Init(const StageProgressCellData& data);
    void SetVisible(bool visible);
    void PlayShowAnim(float extraDelay);
    bool Enable() const { return _data && _data->Enable(); }
    bool IsClearedStage() const { return _data && _data->IsClearedStage(); }
    const std::optional<StageProgressCellData>& Data() const { return _data; }
    float TargetScale() const { return _scale; }

private:
    void SetBg(const StageProgressCellData& data);
    std::optional<StageProgressCellData> _data;
    Engine::Tween _tween;
    // The scale PlayShowAnim ends at; Init derives it from the transform's own scale.
    float _scale = 1.0f;
};

} // namespace Kel::StageProgress
