/*
 * Draws a frame on demand and saves it as a PNG, either resampled to a set size with alpha or as
 * the render system saves it. Both captures first ask OutputFile for the path and stop before
 * drawing if it is refused. Each calls DrawFrame itself before reading pixels, so the picture does
 * not depend on an earlier frame.
 */
#include "debug/capture/ScreenSingleCapture.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "app/log/KelDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {
// Limits the surface to 8192 x 8192 x 4 bytes, 256 MiB. The error text in CaptureScreenShotAlpha
// spells the number out, so change both together.
constexpr int MaxSide = 8192;
}

void ScreenSingleCapture::Reset() {
    _mainCamera = Engine::RefOf(Engine::Runtime::Current().Scenes().FindFirstObjectOfType<Engine::Camera>());
}

// With _shouldChildObjectName the first child's name replaces _imageName; with no child the name
// becomes empty and is refused below. A child "Door" and the default folder give
// Assets/Resources/Door.png.
std::optional<std::filesystem::path> ScreenSingleCapture::OutputFile() const {
    std::string name = _imageName;
    if (_shouldChildObjectName) {
        auto& self = GetTransform();
        name = self.ChildCount() > 0 ? self.GetChild(0)->GetGameObject().Name() : std::string();
    }
    // One plain segment: no folder part, no "..", nothing that leaves the output folder.
    if (name.empty() || name.find('/') != std::string::npos || !Engine::Resources::IsSafePath(name)) {
        KelDebug::LogError("capture: refused the file name \"" + name + "\"");
        return std::nullopt;
    }
    if (_thumbPath.empty()) {
        KelDebug::LogError("capture: no output folder");
        return std::nullopt;
    }
    return std::filesystem::path(_thumbPath) / (name + ".png");
}

bool ScreenSingleCapture::CaptureScreenShotAlpha() {
    auto file = OutputFile();
    if (!file)
        return false;
    if (_pixelWidth <= 0 || _pixelHeight <= 0 || _pixelWidth > MaxSide || _pixelHeight > MaxSide) {
        KelDebug::LogError("capture: the size must be from 1 to 8192 pixels a side");
        return false;
    }
    auto& render = Engine::Runtime::Current().GetSystem<Engine::RenderSystem>();
    if (!_mainCamera.Get() || !render.DrawFrame()) {
        KelDebug::LogError("capture: no camera or nothing to draw with");
        return false;
    }
    auto frame = render.Capture();
    if (frame.Empty())
        return false;
    // The drawn frame, scaled to the thumbnail's size (nearest pixel), alpha kept.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, _pixelWidth, _pixelHeight, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface)
        return false;
    for (int y = 0; y < _pixelHeight; ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond width * 4 bytes.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        const int sy = static_cast<int>(static_cast<long long>(y) * frame.Height / _pixelHeight);
        for (int x = 0; x < _pixelWidth; ++x) {
            // Integer division rounds down, so sx stays below frame.Width. With a 1920 wide frame
            // and 512 output pixels, x = 256 reads column 960 and x = 511 reads column 1916. The
            // product is taken in 64 bits so it cannot overflow an int.
            const int sx = static_cast<int>(static_cast<long long>(x) * frame.Width / _pixelWidth);
            const auto c = frame.AtRow(sx, sy);
            row[x * 4] = c.R;
            row[x * 4 + 1] = c.G;
            row[x * 4 + 2] = c.B;
            row[x * 4 + 3] = c.A;
        }
    }
    std::error_code ec;
    // The error code is not checked here: if the folder could not be made, IMG_SavePNG fails and
    // that is logged.
    std::filesystem::create_directories(file->parent_path(), ec);
    if (IMG_SavePNG(surface.get(), file->string().c_str()) != 0) {
        KelDebug::LogError("capture: writing " + file->string() + " failed");
        return false;
    }
    return true;
}

// Uses neither _mainCamera nor the pixel size fields; only the name and folder settings apply.
bool ScreenSingleCapture::CaptureScreenShot() {
    auto file = OutputFile();
    if (!file)
        return false;
    auto& render = Engine::Runtime::Current().GetSystem<Engine::RenderSystem>();
    return render.DrawFrame() && render.SavePng(*file);
}
