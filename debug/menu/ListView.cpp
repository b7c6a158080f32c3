/*
 * Adds rows to an open debug list. Each Add method chooses a template path, has Make instantiate
 * it and passes title and callback to the new row's Init. The row is returned so that a page can
 * keep a reference and retitle it later; when the template yields no object or not the expected
 * component, the result is null.
 */
#include "debug/menu/ListView.h"

#include "app/button/ObservableExtension.h"
#include "debug/menu/Item.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace DebugMenu {

void ListView::Start() {
    if (auto* close = _closeBtn.Get())
        ObservableExtension::SubscribeAsBtn(*close, [this] {
            Engine::GameObject::Destroy(&GetGameObject());
        }).AddTo(this);
}

// The path decides what is built and T only which component is looked up, so the two must match
// the registration in DebugTemplates. Rows fall back to the list's own transform when there is no
// scroll content.
template <typename T> T* ListView::Make(const std::string& path) {
    auto* scroll = _scroll.Get();
    Engine::Transform* content =
        scroll && scroll->Content() ? &scroll->Content()->GetTransform() : &GetTransform();
    auto* obj = Engine::Runtime::Current().GetResources().Instantiate(path, content);
    return obj ? obj->GetComponent<T>() : nullptr;
}

Item* ListView::AddItem(const std::string& title, std::function<void()> action) {
    auto* item = Make<Item>(_itemTemplatePath);
    if (item)
        item->Init(title, std::move(action));
    return item;
}

// isOn has no default here, which keeps this overload distinct from the button row's.
ToggleItem* ListView::AddItem(const std::string& title, std::function<void(bool)> action, bool isOn,
                              Engine::ToggleGroup* group) {
    auto* item = Make<ToggleItem>(_toggleTemplatePath);
    if (item)
        item->Init(title, std::move(action), isOn, group);
    return item;
}

// The callback's parameter selects the overload: a lambda taking int gets the digits-only row, one
// taking a string the text row.
InputFieldItem* ListView::AddInputItem(const std::string& title, std::function<void(int)> action) {
    auto* item = Make<InputFieldItem>(_inputTemplatePath);
    if (item)
        item->Init(title, std::move(action));
    return item;
}

InputTextFieldItem* ListView::AddInputItem(const std::string& title,
                                           std::function<void(const std::string&)> action) {
    auto* item = Make<InputTextFieldItem>(_inputTextTemplatePath);
    if (item)
        item->Init(title, std::move(action));
    return item;
}

ChangeValueItem* ListView::AddChangeValueItem(const std::string& title, std::function<void(bool)> action) {
    auto* item = Make<ChangeValueItem>(_changeValueTemplatePath);
    if (item)
        item->Init(title, std::move(action));
    return item;
}

} // namespace DebugMenu
