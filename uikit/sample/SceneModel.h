#pragma once

#include <string>

#include "app/mvvm/Model.h"
#include "engine/rx/ReactiveProperty.h"

namespace UISample {

// Base of the sample scenes' models: the scene's name and whether the banner area shows.
class SceneModel : public Shared::MVVM::Model {
public:
    virtual std::string Name() const = 0;
    Engine::Rx::ReadOnlyReactiveProperty<bool> IsBannerArea() const { return _isBannerArea.ToReadOnly(); }
    void ToggleBannerArea(bool isOn) { _isBannerArea.SetValue(isOn); }

private:
    Engine::Rx::ReactiveProperty<bool> _isBannerArea{false};
};

} // namespace UISample
