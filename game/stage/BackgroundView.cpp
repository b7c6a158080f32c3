#include "game/stage/BackgroundView.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace ProjectName::InGame::Misc {

void BackgroundView::SetPattern(int index) {
    if (_patternMaterials.empty())
        return;
    if (index < 0 || index >= static_cast<int>(_patternMaterials.size())) {
        Engine::Log::Warning("background pattern " + std::to_string(index) + " does not exist; using 0");
        index = 0;
    }
    _current = index;
    if (auto* camera = _patternRenderer.Get())
        camera->BackgroundColor = _patternMaterials[static_cast<std::size_t>(index)];
}

} // namespace ProjectName::InGame::Misc
