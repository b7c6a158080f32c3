/*
 * Keeps a canvas registered with the UiSystem while it is enabled and works out its place among
 * nested canvases. Only parents with an enabled canvas count, so disabling an outer canvas can
 * make an inner one a root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ComponentScan.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (FirstEnabled<Canvas>(t->GetGameObject()))
            return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes on to the top instead of stopping at the first match, so the last canvas found is the
    // outermost.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* c = FirstEnabled<Canvas>(t->GetGameObject()))
            root = c;
    return root;
}

RectTransform* Canvas::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::ForceUpdateCanvases() {
    if (auto* ui = Runtime::Current().FindSystem<UiSystem>())
        ui->UpdateLayout();
}

void Canvas::OnEnable() {
    auto& rt = Runtime::Current();
    rt.GetSystem<UiSystem>().Canvases().Add(this);
    // Asking for the system creates it; without it no pointer event would reach the handlers.
    rt.GetSystem<EventSystem>();
    if (!GetComponent<RectTransform>())
        GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnDisable() {
    if (auto* ui = Runtime::Current().FindSystem<UiSystem>())
        ui->Canvases().Remove(this);
}

} // namespace Engine
