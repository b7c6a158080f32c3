#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/render/Color.h"
#include "engine/render/FrameGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

class Camera;
class Light;
class Renderer;

// Something drawn over the 3D frame (the UI), in the order overlays were added.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay(SDL_Renderer* renderer, const glm::ivec2& size) = 0;
};

struct RenderSettings {
    Color AmbientLight{0.35f, 0.35f, 0.35f, 1.0f};
    // Used when the scene has no Light: from above, a little from the left and from the viewer.
    glm::vec3 DefaultLightDirection{0.35f, -1.0f, 0.45f};
    // The frame's colour where no camera draws.
    Color ClearColor = Colors::Black;
};

// Drawing of the runtime: the backend, the registries of cameras, lights and renderers, and the frame.
// Reached through Runtime::GetSystem<RenderSystem>(); with no backend attached nothing is drawn and
// every component still keeps its state. In the Render phase a window backend draws and presents every
// frame; the headless one only when a frame or a screenshot was asked for.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    // Takes the backend and sets the application's screen size to its output.
    void AttachBackend(std::unique_ptr<RenderBackend> backend);
    std::unique_ptr<RenderBackend> DetachBackend();
    RenderBackend* Backend() const { return _backend.get(); }

    RenderSettings Settings;

    // Draws a frame now: cameras by depth, then the overlays. False without a backend.
    bool DrawFrame();
    // The next Render phase draws (headless backends draw only on request).
    void RequestFrame() { _frameRequested = true; }
    // The next drawn frame is also written as PNG; LastScreenshotSaved tells whether that worked.
    void RequestScreenshot(std::filesystem::path file);
    bool LastScreenshotSaved() const { return _lastScreenshotOk; }
    // The last drawn frame (window backends: only until it is presented).
    FrameImage Capture() const;
    bool SavePng(const std::filesystem::path& file) const;

    void Render() override;

    Registry<Camera>& Cameras() { return _cameras; }
    Registry<Light>& Lights() { return _lights; }
    Registry<Renderer>& Renderers() { return _renderers; }
    void AddOverlay(RenderOverlay* overlay);
    void RemoveOverlay(RenderOverlay* overlay);

    // The shared mesh of a primitive shape, built on first use.
    MeshPtr PrimitiveMesh(PrimitiveType type);

    // 3D triangles drawn in the last frame (all cameras).
    size_t LastTriangleCount() const { return _lastTriangles; }
    // The geometry of the last camera drawn (benchmarks replay it).
    const FrameGeometry& LastGeometry() const { return _geometry; }

private:
    FrameLight CurrentLight() const;

    std::unique_ptr<RenderBackend> _backend;
    Registry<Camera> _cameras;
    Registry<Light> _lights;
    Registry<Renderer> _renderers;
    std::vector<RenderOverlay*> _overlays;
    std::vector<Camera*> _cameraOrder;
    std::array<MeshPtr, 5> _primitives;
    FrameGeometry _geometry;
    std::filesystem::path _screenshot;
    bool _frameRequested = false;
    bool _lastScreenshotOk = false;
    size_t _lastTriangles = 0;
};

} // namespace Engine
