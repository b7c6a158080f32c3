#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Canvas;
class RectTransform;
class UiDrawContext;

// Base of every drawn UI element (images, texts). Builds its mesh in its own space when something changed
// (colour, content, its rectangle), lets mesh effects on its object rewrite it, and draws it in
// hierarchy order under its canvas. The colour it is drawn with is Color times the Tint a button's state
// sets, times the alpha of the canvas groups above it.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    // Taps stop at this graphic (and go to the handlers of its object and its parents).
    bool RaycastTarget = true;

    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    Color RenderedColor() const { return _color * _tint; }

    // State-only material (a shader property bag the game may set and read; drawing ignores it).
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

    // The mesh is built again before the next draw.
    void SetVerticesDirty() { _dirty = true; }
    // Brings the mesh up to date; the UI's layout pass runs it for every graphic before drawing.
    void Rebuild();
    const UiMesh& GetMesh() const { return _mesh; }

    // Whether a screen point hits this graphic (its rectangle, by default).
    virtual bool Raycast(const glm::vec2& screenPoint) const;
    // Draws the built mesh with `multiply` (tint times group alpha) on top of its vertex colours.
    virtual void Draw(UiDrawContext& context, const Color& multiply);

protected:
    // Fills the mesh for the current rectangle; the default is a quad in the graphic's colour.
    virtual void OnPopulateMesh(UiMesh& mesh, const Rect& rect);
    // Further reasons to rebuild, checked every layout pass (a text's canvas scale).
    virtual bool NeedsRebuild() const { return false; }
    // Runs first in every Rebuild, outside any walk of the UI tree, so it may call game code.
    virtual void OnBeforeRebuild() {}
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Colors::White;
    Color _tint = Colors::White;
    std::shared_ptr<Material> _material;
    UiMesh _mesh;
    Rect _builtRect{};
    bool _dirty = true;
};

// Base of components that rewrite the mesh of the graphic on their object after it is built (gradients,
// outlines). Enabling or disabling one rebuilds the graphic.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
