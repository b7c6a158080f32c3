#pragma once

#include <vector>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "outgame/home_panel/PanelMoverModel.h"

namespace Engine {
class RectTransform;
}

namespace ProjectName::Home {

struct PanelMoveData {
    PanelType Type = PanelType::Home;
    Engine::WeakRef<Engine::RectTransform> Root;
};

// Slides the strip of panels so the current slot is in view, and announces each change of panel.
class PanelMoverVM : public Shared::MVVM::VM<PanelMoverModel> {
public:
    static constexpr float SlideSeconds = 0.3f;
    Engine::WeakRef<Engine::RectTransform> _root;
    std::vector<PanelMoveData> _panels;
    float _panelWidth = 640.0f;

    void Init(std::shared_ptr<PanelMoverModel> model) override;
    void Bind() override;
    void AdjustContentsSizeAndPosition(const std::vector<PanelType>& types);
    void ChangePanel(int index, bool slide);
    float PanelWidth() const { return _panelWidth; }

private:
    Engine::Tween _tween;
};

} // namespace ProjectName::Home
