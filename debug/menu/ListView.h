#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Button;
class ScrollRect;
class ToggleGroup;
} // namespace Engine

namespace DebugMenu {

class Item;
class ToggleItem;
class InputFieldItem;
class InputTextFieldItem;
class ChangeValueItem;

// One open debug list: rows made from their templates into the scroll content. The close button destroys
// the list, and with it every row and every per-frame refresh a page ties to it.
class ListView : public Engine::Component {
public:
    static inline const std::string _rootPath = "Prefabs/Debug";
    static inline const std::string _itemTemplatePath = _rootPath + "/Item";
    static inline const std::string _toggleTemplatePath = _rootPath + "/ToggleItem";
    static inline const std::string _inputTemplatePath = _rootPath + "/InputFieldItem";
    static inline const std::string _inputTextTemplatePath = _rootPath + "/InputTextFieldItem";
    static inline const std::string _changeValueTemplatePath = _rootPath + "/ChangeValueItem";

    Engine::WeakRef<Engine::ScrollRect> _scroll;
    Engine::WeakRef<Engine::Button> _closeBtn;

    Item* AddItem(const std::string& title, std::function<void()> action);
    ToggleItem* AddItem(const std::string& title, std::function<void(bool)> action, bool isOn,
                        Engine::ToggleGroup* group = nullptr);
    InputFieldItem* AddInputItem(const std::string& title, std::function<void(int)> action);
    InputTextFieldItem* AddInputItem(const std::string& title,
                                     std::function<void(const std::string&)> action);
    ChangeValueItem* AddChangeValueItem(const std::string& title, std::function<void(bool)> action);
    Item* AddMenu(const std::string& title, std::function<void()> action) {
        return AddItem(title, std::move(action));
    }

protected:
    void Start() override;

private:
    template <typename T> T* Make(const std::string& path);
};

} // namespace DebugMenu
