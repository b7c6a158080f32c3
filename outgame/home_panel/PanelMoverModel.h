#pragma once

#include <vector>

#include "app/mvvm/Model.h"
#include "engine/rx/ReactiveProperty.h"
#include "outgame/home_panel/PanelType.h"

namespace ProjectName::Home {

// The home scene's slots of panels ("home_panel_count", "home_panel_type_01", ...) and the one in view.
class PanelMoverModel : public Shared::MVVM::Model {
public:
    PanelMoverModel();
    // The slots given directly, then Change to `start`.
    PanelMoverModel(std::vector<PanelType> types, PanelType start);

    const Engine::Rx::ReactiveProperty<PanelType>& CurrentType() const { return _currentType; }
    const Engine::Rx::ReactiveProperty<int>& CurrentIndex() const { return _currentIndex; }
    const Engine::Rx::ReactiveProperty<bool>& CanChangeContent() const { return _canChangeContent; }
    const Engine::Rx::ReactiveProperty<bool>& IsTweenPlaying() const { return _isTweenPlaying; }
    const std::vector<PanelType>& Types() const { return _types; }
    int PanelCount = 0;

    // To the first slot of the type, when it is among the slots, unlocked, and changes are allowed.
    void Change(PanelType type);
    void Next();
    void Prev();
    void SetCanChangeContent(bool can) { _canChangeContent.SetValue(can); }
    void SetUnlock(PanelType type, bool unlock);
    void SetTweenPlaying(bool playing) { _isTweenPlaying.SetValue(playing); }

private:
    int FirstIndexOf(PanelType type) const;
    void Build(std::vector<PanelType> types, PanelType start);

    Engine::Rx::ReactiveProperty<PanelType> _currentType{PanelType::Home};
    Engine::Rx::ReactiveProperty<int> _currentIndex{0};
    Engine::Rx::ReactiveProperty<bool> _canChangeContent{true};
    Engine::Rx::ReactiveProperty<bool> _isTweenPlaying{false};
    std::vector<PanelType> _types;
    std::vector<bool> _isUnlocked;
};

} // namespace ProjectName::Home
