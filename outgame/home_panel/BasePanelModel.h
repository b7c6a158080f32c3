/*
 * Gives a home panel its type and a load signal that fires once, until Reload arms it again.
 */
#pragma once

#include "app/mvvm/Model.h"
#include "engine/rx/Subject.h"
#include "outgame/home_panel/PanelType.h"

namespace ProjectName::Home {

// One panel of the home strip.
class BasePanelModel : public Shared::MVVM::Model {
public:
    explicit BasePanelModel(PanelType type) : _type(type) {}
    virtual PanelType Type() const { return _type; }
    // Once: marks it loaded and fires OnLoad.
    virtual void Load() {
        if (_isLoad)
            return;
        // Set before the signal, so a subscriber that calls Load again returns at once instead of
        // recursing.
        _isLoad = true;
        _onLoad.OnNext(Engine::Unit{});
    }
    // Clears the flag first, as Load would otherwise return early; on a panel never loaded it acts
    // as the first Load.
    void Reload() {
        _isLoad = false;
        Load();
    }
    Engine::Rx::Observable<Engine::Unit> OnLoad() const { return _onLoad.AsObservable(); }
    bool IsUnlock = true;

private:
    PanelType _type;
    bool _isLoad = false;
    Engine::Rx::Subject<Engine::Unit> _onLoad;
};

} // namespace ProjectName::Home
