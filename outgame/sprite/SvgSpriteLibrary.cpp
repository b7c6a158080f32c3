/*
 * Draws SVG assets into sprites at the pixel size they are shown at and keeps each result by path
 * and size. SetSprite derives that size from the image's layout box and calls Load on the
 * runtime's instance. Load turns to the engine's own sprite library when there is no SVG file or
 * it gives no sprite.
 */
#include "outgame/sprite/SvgSpriteLibrary.h"

#include <algorithm>

#include <SDL_image.h>

#include "app/resource/KelResource.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiFactory.h"

namespace {

// Images are laid out on a 640-wide reference canvas and shown on screens up to about twice as wide.
constexpr float PixelsPerCanvasUnit = 2.0f;
constexpr int MinPixels = 8;
constexpr int MaxPixels = 2048;

// For example "a" at 128 by 64 gives "a@128x64", so one picture shown at two sizes has two
// entries.
std::string CacheKey(std::string_view path, glm::ivec2 pixels) {
    return std::string(path) + "@" + std::to_string(pixels.x) + "x" + std::to_string(pixels.y);
}

} // namespace

Engine::SpritePtr SvgSpriteLibrary::Load(std::string_view path, glm::ivec2 pixels) {
    // Clamped before the key is made, so requests for 2 and for 5 pixels share the 8-pixel entry.
    pixels = glm::clamp(pixels, glm::ivec2(MinPixels), glm::ivec2(MaxPixels));
    std::string key = CacheKey(path, pixels);
    if (auto it = _cache.find(key); it != _cache.end())
        return it->second;
    auto file = KelResource::FindAssetFile(path, {".svg"});
    if (!file)
        return Engine::Runtime::Current().GetSystem<Engine::SpriteLibrary>().Load(path);
    SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, pixels.x, pixels.y) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
    // worked.
    if (rw)
        SDL_RWclose(rw);
    auto sprite = Engine::Sprite::FromSurface(std::string(path), surface);
    if (!sprite)
        return Engine::Runtime::Current().GetSystem<Engine::SpriteLibrary>().Load(path);
    // Only sprites drawn from an SVG are kept here; the fallback is asked again on each call.
    _cache.emplace(std::move(key), sprite);
    return sprite;
}

bool SvgSpriteLibrary::SetSprite(Engine::Image* image, std::string_view path) {
    if (!image || !Engine::Runtime::HasCurrent())
        return false;
    // Used when the image has no rect or its width is not above 0, and gives 128 by 128 pixels. A
    // box of 100 by 50 gives 200 by 100.
    glm::vec2 size{64.0f, 64.0f};
    if (auto* rect = image->GetComponent<Engine::RectTransform>(); rect && rect->SizeDelta().x > 0.0f)
        size = rect->SizeDelta();
    glm::ivec2 pixels(static_cast<int>(size.x * PixelsPerCanvasUnit),
                      static_cast<int>(size.y * PixelsPerCanvasUnit));
    Engine::SpritePtr sprite =
        path.empty() ? nullptr : Engine::Runtime::Current().GetSystem<SvgSpriteLibrary>().Load(path, pixels);
    if (!sprite) {
        // The engine draws its checker for a path that names nothing and logs the miss once.
        image->SetSpritePath(path);
        return false;
    }
    image->SetSprite(std::move(sprite));
    return true;
}

Engine::Image* SvgSpriteLibrary::CreateImage(const std::string& name, Engine::Transform* parent,
                                             std::string_view path, const glm::vec2& size,
                                             const glm::vec2& anchoredPosition) {
    auto* image = Engine::UiFactory::CreateImage(name, parent, size, Engine::Colors::White, anchoredPosition);
    // The result is not checked: the image is returned even when no sprite was found.
    SetSprite(image, path);
    return image;
}
