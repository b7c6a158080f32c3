/*
 * Copies the renderer's current picture into memory and hands it out as pixels or as a PNG file.
 * Both ways go through one read-back helper, which owns the SDL surface and yields null on
 * failure. The callers log that and return an empty image or false.
 */
#include "engine/render/RenderBackend.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr ReadBack(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return nullptr;
    // RGBA32 means the byte order R, G, B, A whatever the machine's endianness, so Capture can
    // index the bytes directly.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s)
        return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0)
        return nullptr;
    return s;
}
} // namespace

void RenderBackend::Present() {
    if (Renderer())
        SDL_RenderPresent(Renderer());
}

FrameImage RenderBackend::Capture() const {
    FrameImage img;
    SurfacePtr s = ReadBack(Renderer());
    if (!s) {
        Log::Error(std::string("render: reading the frame back failed: ") + SDL_GetError());
        return img;
    }
    img.Width = s->w;
    img.Height = s->h;
    img.Pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, since a surface may pad them, while Pixels is packed: at width
        // 540, x 3 in row 2 goes to index 2 * 540 + 3 = 1083.
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
            img.Pixels[static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x)] =
                Color32{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    return img;
}

bool RenderBackend::SavePng(const std::filesystem::path& file) const {
    SurfacePtr s = ReadBack(Renderer());
    if (!s) {
        Log::Error(std::string("render: reading the frame back failed: ") + SDL_GetError());
        return false;
    }
    std::error_code ec;
    // The error code keeps create_directories from throwing; a folder that could not be made shows
    // up as a failed save below.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(s.get(), file.string().c_str()) != 0) {
        Log::Error("render: saving " + file.string() + " failed: " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
