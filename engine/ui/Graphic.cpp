/*
 * Keeps a UI element's mesh in step with its colour and rectangle and hands it to the draw
 * context. Changes only raise a dirty flag; Rebuild later refills the mesh through OnPopulateMesh
 * and passes it through the enabled effects on the same object. Draw uses whatever Rebuild left
 * behind, so Rebuild must run first.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Graphic::SetColor(const Color& color) {
    if (color == _color)
        return;
    _color = color;
    _dirty = true;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::Rebuild() {
    // Comes before the rectangle and the dirty flag are read, so changes the hook makes count in
    // this same pass.
    OnBeforeRebuild();
    auto* rt = GetRectTransform();
    Rect rect = rt ? rt->GetRect() : Rect{};
    if (!_dirty && rect == _builtRect && !NeedsRebuild())
        return;
    // Lowered before the mesh is filled, so a SetVerticesDirty call from OnPopulateMesh or an
    // effect survives until the next pass.
    _dirty = false;
    _builtRect = rect;
    _mesh.Clear();
    OnPopulateMesh(_mesh, rect);
    for (auto* effect : GetGameObject().GetComponents<BaseMeshEffect>())
        if (effect->Enabled())
            effect->ModifyMesh(_mesh);
}

bool Graphic::Raycast(const glm::vec2& screenPoint) const {
    auto* rt = GetRectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

void Graphic::Draw(UiDrawContext& context, const Color& multiply) {
    context.DrawMesh(nullptr, _mesh.Vertices, 0, _mesh.Vertices.size(), GetTransform().LocalToWorldMatrix(),
                     multiply);
}

void Graphic::OnPopulateMesh(UiMesh& mesh, const Rect& r) {
    // Texture v runs down while y runs up, so the bottom corners get v = 1.
    mesh.AddQuad({{r.X, r.Y}, {0, 1}, _color}, {{r.X, r.Y + r.Height}, {0, 0}, _color},
                 {{r.X + r.Width, r.Y + r.Height}, {1, 0}, _color}, {{r.X + r.Width, r.Y}, {1, 1}, _color});
}

void Graphic::OnEnable() {
    _dirty = true;
    Runtime::Current().GetSystem<UiSystem>().Graphics().Add(this);
}

void Graphic::OnDisable() {
    if (auto* ui = Runtime::Current().FindSystem<UiSystem>())
        ui->Graphics().Remove(this);
}

void BaseMeshEffect::OnEnable() {
    if (auto* g = GetComponent<Graphic>())
        g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (auto* g = GetComponent<Graphic>())
        g->SetVerticesDirty();
}

} // namespace Engine
