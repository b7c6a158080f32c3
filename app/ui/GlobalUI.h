#pragma once

#include "app/mvvm/SingletonComponent.h"
#include "app/ui/Interlude.h"

class HeaderVM;
namespace ProjectName::Common {
class ItemAddEffectVM;
}
namespace Shared::UI {
class ErrorPanel;
class Loading;
} // namespace Shared::UI
class PopupManager;

// The UI root kept for the whole run: popup host, error panel, busy overlay, curtain, header bar and fly-in
// effect. Made by the boot scene; the scene builder sets the fields.
class GlobalUI : public Shared::SingletonComponent<GlobalUI> {
public:
    Shared::UI::ErrorPanel* ErrorPanel() const { return _error.Get(); }
    Shared::UI::Loading* Loading() const { return _loading.Get(); }
    Shared::UI::Interlude* Interlude() const { return _interlude.Get(); }
    PopupManager* Popup() const { return _popup.Get(); }
    HeaderVM* Header() const { return _header.Get(); }
    ProjectName::Common::ItemAddEffectVM* ItemAddEffect() const { return _itemAddEffect.Get(); }

    Engine::WeakRef<Shared::UI::ErrorPanel> _error;
    Engine::WeakRef<Shared::UI::Loading> _loading;
    Engine::WeakRef<Shared::UI::Interlude> _interlude;
    Engine::WeakRef<PopupManager> _popup;
    Engine::WeakRef<HeaderVM> _header;
    Engine::WeakRef<ProjectName::Common::ItemAddEffectVM> _itemAddEffect;

protected:
    bool _isDontDestroy() const override { return true; }
};
