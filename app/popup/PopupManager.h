#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/mvvm/SingletonComponent.h"
#include "app/popup/BasePopup.h"
#include "app/popup/PopupClassName.h"

namespace Engine {
class GameObject;
}

// Makes popups from the templates under "Prefabs/Popup", stacks them and blocks input behind them. Lives
// under GlobalUI, so an open popup outlives a scene change.
class PopupManager : public Shared::SingletonComponent<PopupManager> {
public:
    // Scene-set: where popups are placed, and the full-screen object that swallows taps when active.
    Engine::WeakRef<Engine::GameObject> _root;
    Engine::WeakRef<Engine::GameObject> _inputBlockPanel;

    // A new popup of type T from the template at "Prefabs/Popup/<path>" (an empty path names the template
    // after T's class), stacked and wired to leave the stack when it hides; null when there is no such
    // template (the blocker stays as the flag set it). The caller then calls Init, wires it and calls Show.
    template <typename T> T* Create(std::string_view path = {}, bool isBlockInput = true) {
        static_assert(std::is_base_of_v<BasePopup, T>);
        Engine::GameObject* made =
            Instantiate(path.empty() ? std::string(PopupClassName<T>()) : std::string(path), isBlockInput);
        if (!made)
            return nullptr;
        T* popup = made->GetComponent<T>();
        if (!popup) {
            Discard(made, PopupClassName<T>());
            return nullptr;
        }
        Track(*popup);
        return popup;
    }

    // Pops the top entry (whichever popup has just hidden), releases unreferenced resources and turns the
    // blocker off, also while other popups are still open.
    void Remove();
    // Destroys every stacked popup, clears the stack, releases resources, blocker off.
    void RemoveAll();
    bool HasPopup() const { return !_popupStack.empty(); }
    int StackCount() const { return static_cast<int>(_popupStack.size()); }
    bool IsInputBlocked() const;

private:
    void SetBlock(bool block);
    Engine::GameObject* Instantiate(const std::string& path, bool isBlockInput);
    void Discard(Engine::GameObject* made, std::string_view typeName);
    void Track(BasePopup& popup);

    std::vector<Engine::WeakRef<Engine::GameObject>> _popupStack;
};
