#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/System.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

class Canvas;
class Graphic;
class Transform;

// One graphic as it is drawn this frame: the alpha and raycast blocking of its canvas groups, the clip of
// the masks above it and its place in the drawing order.
struct UiDrawItem {
    Graphic* Item = nullptr;
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;
    std::optional<Rect> Clip;
    int Order = 0;
    int CanvasIndex = 0;
    int Index = 0;
};

// The UI of the runtime: enabled canvases and graphics, the layout pass, the drawing order and the hit
// test that follows it, and the overlay that draws every canvas over the 3D frame. Reached through
// Runtime::GetSystem<UiSystem>(); canvases and graphics register themselves.
class UiSystem : public System, public RenderOverlay {
public:
    UiSystem();
    ~UiSystem() override;

    Registry<Canvas>& Canvases() { return _canvases; }
    Registry<Graphic>& Graphics() { return _graphics; }
    // Layout groups and fitters tell the system they exist, so a UI without them skips their passes.
    void AddLayoutUser(int delta) { _layoutUsers += delta; }

    // Sizes root canvases to the screen, runs layout groups and fitters, rebuilds changed graphics and
    // works out the drawing order. Pointer handling and drawing run it first.
    void UpdateLayout();
    // Graphics that take taps under a screen point, top-most first (as of the last UpdateLayout).
    void Raycast(const glm::vec2& screenPoint, std::vector<Graphic*>& hits) const;
    const std::vector<UiDrawItem>& DrawList() const { return _items; }
    // True while the layout pass walks the UI tree (no game code may run then).
    bool LayingOut() const { return _layingOut; }

    void DrawOverlay(SDL_Renderer* renderer, const glm::ivec2& size) override;
    size_t LastDrawCalls() const { return _context.DrawCalls(); }
    UiDrawContext& DrawContext() { return _context; }

private:
    struct VisitState {
        float Alpha;
        bool Blocks;
        std::optional<Rect> Clip;
        int Order;
        int CanvasIndex;
    };
    void SizeRootCanvas(Canvas& canvas, float width, float height);
    void Visit(Transform& t, VisitState state, bool isRoot);
    int CanvasIndexOf(const Canvas* c) const;

    Registry<Canvas> _canvases;
    Registry<Graphic> _graphics;
    std::vector<Graphic*> _rebuildScratch;
    std::vector<UiDrawItem> _items;
    UiDrawContext _context;
    int _layoutUsers = 0;
    bool _layingOut = false;
};

} // namespace Engine
