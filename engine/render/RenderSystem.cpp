/*
 * Decides in each Render phase whether a frame is due, draws it, saves a pending screenshot and
 * presents. A frame is one clear, then each camera's pass over the enabled renderers, then the
 * overlays on top. Cameras, lights and renderers come from registries of plain pointers, so they
 * have to leave before they are destroyed. One geometry buffer is refilled for each camera in
 * turn.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"

namespace Engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::AttachBackend(std::unique_ptr<RenderBackend> backend) {
    _backend = std::move(backend);
    // Without a backend or a current runtime the application keeps the screen size it had.
    if (_backend && Runtime::HasCurrent()) {
        auto size = _backend->OutputSize();
        Runtime::Current().App().SetScreenSize(size.x, size.y);
    }
}

std::unique_ptr<RenderBackend> RenderSystem::DetachBackend() {
    // Leaves the backend null, so Render and DrawFrame do nothing until another one is attached.
    return std::move(_backend);
}

void RenderSystem::RequestScreenshot(std::filesystem::path file) {
    _screenshot = std::move(file);
}

FrameImage RenderSystem::Capture() const {
    return _backend ? _backend->Capture() : FrameImage{};
}

bool RenderSystem::SavePng(const std::filesystem::path& file) const {
    return _backend && _backend->SavePng(file);
}

void RenderSystem::AddOverlay(RenderOverlay* overlay) {
    if (std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end())
        _overlays.push_back(overlay);
}

void RenderSystem::RemoveOverlay(RenderOverlay* overlay) {
    _overlays.erase(std::remove(_overlays.begin(), _overlays.end(), overlay), _overlays.end());
}

MeshPtr RenderSystem::PrimitiveMesh(PrimitiveType type) {
    // The enum value is the index into an array of five, so a new shape needs a larger array as
    // well as its own case.
    auto& slot = _primitives[static_cast<size_t>(type)];
    if (!slot) {
        switch (type) {
        case PrimitiveType::Sphere:
            slot = std::make_shared<Mesh>(MeshShapes::DetailedSphere());
            break;
        case PrimitiveType::Box:
            slot = std::make_shared<Mesh>(MeshShapes::Box());
            break;
        case PrimitiveType::Cylinder:
            slot = std::make_shared<Mesh>(MeshShapes::DetailedCylinder());
            break;
        case PrimitiveType::Capsule:
            slot = std::make_shared<Mesh>(MeshShapes::DetailedCapsule());
            break;
        case PrimitiveType::Plane:
            slot = std::make_shared<Mesh>(MeshShapes::Plane());
            break;
        }
    }
    return slot;
}

FrameLight RenderSystem::CurrentLight() const {
    FrameLight light;
    light.Ambient = glm::vec3(Settings.AmbientLight);
    light.Direction = Settings.DefaultLightDirection;
    light.Color = glm::vec3(1.0f);
    // The light enabled first wins: the loop stops after one, and the defaults above stay when
    // there is none.
    for (auto* l : _lights.Items()) {
        light.Direction = l->GetTransform().Forward();
        light.Color = glm::vec3(l->LightColor) * l->Intensity;
        break;
    }
    return light;
}

bool RenderSystem::DrawFrame() {
    if (!_backend || !_backend->Renderer())
        return false;
    SDL_Renderer* r = _backend->Renderer();
    const glm::ivec2 size = _backend->OutputSize();
    // A clip rectangle left from earlier drawing would cut off this frame's triangles.
    SDL_RenderSetClipRect(r, nullptr);

    // By depth, ties in enable order (insertion sort: a handful of cameras, no scratch allocation).
    _cameraOrder.assign(_cameras.Items().begin(), _cameras.Items().end());
    // The strict comparison never swaps equal depths. A, B, C with depths 1, 0, 0 become B, A, C
    // and then B, C, A, so B still draws before C.
    for (size_t i = 1; i < _cameraOrder.size(); ++i)
        for (size_t j = i; j > 0 && _cameraOrder[j - 1]->Depth > _cameraOrder[j]->Depth; --j)
            std::swap(_cameraOrder[j - 1], _cameraOrder[j]);
    // One clear a frame: the first camera's background covers the whole frame, else the frame's colour.
    Color32 clear =
        Color32::From(_cameraOrder.empty() ? Settings.ClearColor : _cameraOrder.front()->BackgroundColor);
    SDL_SetRenderDrawColor(r, clear.R, clear.G, clear.B, clear.A);
    SDL_RenderClear(r);
    const FrameLight light = CurrentLight();
    _lastTriangles = 0;
    for (Camera* cam : _cameraOrder) {
        _geometry.Begin(cam->MakeProjector(static_cast<float>(size.x), static_cast<float>(size.y)), light);
        for (Renderer* renderer : _renderers.Items()) {
            // The camera's mask has one bit per layer; a renderer on a layer outside it emits
            // nothing for this camera.
            if (!(cam->CullingMask & Layers::Mask(renderer->GetGameObject().Layer())))
                continue;
            renderer->EmitGeometry(_geometry);
        }
        _lastTriangles += _geometry.Submit(r);
    }
    for (auto* overlay : _overlays)
        overlay->DrawOverlay(r, size);
    SDL_RenderFlush(r);
    return true;
}

void RenderSystem::Render() {
    if (!_backend) {
        // A frame request is dropped here, but a screenshot path stays and is served once a
        // backend is attached.
        _frameRequested = false;
        return;
    }
    if (!(_backend->DrawsEveryFrame() || _frameRequested || !_screenshot.empty()))
        return;
    // Cleared before drawing, so a request made by a renderer or overlay during the frame holds
    // for the next phase.
    _frameRequested = false;
    DrawFrame();
    // Saving has to come before Present, after which a window's back buffer no longer reliably
    // holds the frame.
    if (!_screenshot.empty()) {
        _lastScreenshotOk = SavePng(_screenshot);
        _screenshot.clear();
    }
    _backend->Present();
}

} // namespace Engine
