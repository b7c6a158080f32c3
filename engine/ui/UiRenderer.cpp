/*
 * Gathers UI triangles into batches for SDL and caches the textures they use. A frame is Begin,
 * then SetClip and DrawMesh in painting order, then End; the batch is flushed when the texture or
 * clip changes, before a cached texture is refreshed, and at End. Textures are keyed by the
 * address of their owner and belong to one renderer, so Begin drops them all when it is given
 * another.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace Engine {

// Destroys no textures itself; UiSystem calls ReleaseTextures first if the renderer still lives.
UiDrawContext::~UiDrawContext() = default;

void UiDrawContext::Begin(SDL_Renderer* renderer, const glm::ivec2& size) {
    if (renderer != _renderer) {
        ForgetRenderer();
        _renderer = renderer;
    }
    _size = size;
    _batch.clear();
    _batchTexture = nullptr;
    // Reset together with SDL's own clip below, because SetClip skips the SDL call when the new
    // clip equals _clip.
    _clip.reset();
    _drawCalls = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void UiDrawContext::End() {
    // Must come before the purge, so no queued triangles still need a texture that is destroyed
    // there.
    Flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (++_framesSincePurge >= 120) { // now and then, free textures whose sprite or page is gone
        _framesSincePurge = 0;
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (it->second.Owner.expired()) {
                SDL_DestroyTexture(it->second.Texture);
                it = _textures.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void UiDrawContext::ForgetRenderer() {
    _textures.clear();
    _placeholder = nullptr;
    _renderer = nullptr;
}

// Leaves _renderer bound, so textures can be made again on demand.
void UiDrawContext::ReleaseTextures() {
    for (auto& [key, c] : _textures)
        SDL_DestroyTexture(c.Texture);
    if (_placeholder)
        SDL_DestroyTexture(_placeholder);
    _textures.clear();
    _placeholder = nullptr;
}

SDL_Texture* UiDrawContext::Upload(const void* key, const std::shared_ptr<const void>& owner,
                                   SDL_Surface* surface, int version) {
    if (!_renderer || !surface)
        return nullptr;
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        // The address alone proves nothing, since a new object can get the address of a freed one.
        // The owner is compared too, and on a mismatch the old texture is replaced.
        bool sameOwner = !it->second.Owner.expired() && it->second.Owner.lock() == owner;
        if (sameOwner && it->second.Version == version)
            return it->second.Texture;
        if (sameOwner) { // a glyph page that grew: refresh its pixels
            // Quads already queued must be drawn with the pixels they were built for. The texture
            // handle stays the same.
            Flush();
            SDL_UpdateTexture(it->second.Texture, nullptr, surface->pixels, surface->pitch);
            it->second.Version = version;
            return it->second.Texture;
        }
        SDL_DestroyTexture(it->second.Texture);
        _textures.erase(it);
    }
    // The pixels are copied in without conversion, so the surface must already be ARGB8888.
    SDL_Texture* tex = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         surface->w, surface->h);
    // A failure is not cached, so the next call tries again.
    if (!tex)
        return nullptr;
    SDL_UpdateTexture(tex, nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    _textures[key] = Cached{owner, tex, version};
    return tex;
}

SDL_Texture* UiDrawContext::SpriteTexture(const SpritePtr& sprite) {
    // The version is fixed at 0, so later changes to a sprite's surface are not picked up while
    // its entry lives.
    return sprite ? Upload(sprite.get(), sprite, sprite->Surface(), 0) : nullptr;
}

SDL_Texture* UiDrawContext::PageTexture(const std::shared_ptr<GlyphPage>& page) {
    return page ? Upload(page.get(), page, page->Surface, page->Version) : nullptr;
}

SDL_Texture* UiDrawContext::PlaceholderTexture() {
    if (_placeholder || !_renderer)
        return _placeholder;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    // Squares of 4 by 4 pixels: (5,1) gives 1 + 0, odd, so grey; (5,5) gives 1 + 1, even, so
    // white. The pitch is in bytes, hence the division by 4.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? 0xFFB0B0B0u : 0xFFFFFFFFu;
    _placeholder = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    if (_placeholder)
        SDL_SetTextureBlendMode(_placeholder, SDL_BLENDMODE_BLEND);
    return _placeholder;
}

void UiDrawContext::SetClip(const std::optional<Rect>& worldClip) {
    std::optional<SDL_Rect> clip;
    if (worldClip) {
        // Rounds outwards so that partly covered pixels stay, and turns y over. On a screen 960
        // high, Y 100 with Height 200 gives top 660 and bottom 860; X 10.5 with Width 20 gives 10
        // to 31.
        int x0 = static_cast<int>(std::floor(worldClip->X));
        int x1 = static_cast<int>(std::ceil(worldClip->X + worldClip->Width));
        int top =
            static_cast<int>(std::floor(static_cast<float>(_size.y) - (worldClip->Y + worldClip->Height)));
        int bottom = static_cast<int>(std::ceil(static_cast<float>(_size.y) - worldClip->Y));
        clip = SDL_Rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    }
    auto same = [](const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
        if (a.has_value() != b.has_value())
            return false;
        return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
    };
    if (same(clip, _clip))
        return;
    // What is queued belongs to the old clip, so it goes out before the change.
    Flush();
    _clip = clip;
    SDL_RenderSetClipRect(_renderer, _clip ? &*_clip : nullptr);
}

void UiDrawContext::DrawMesh(SDL_Texture* texture, const std::vector<UiVertex>& vertices, size_t first,
                             size_t count, const glm::mat4& m, const Color& multiply) {
    if (!_renderer || count == 0 || multiply.a <= 0.0f)
        return;
    if (texture != _batchTexture) {
        Flush();
        _batchTexture = texture;
    }
    const float h = static_cast<float>(_size.y);
    // Cuts a range that runs past the end: first 6 and count 12 in a list of 12 draws 6 vertices.
    const size_t end = std::min(first + count, vertices.size());
    for (size_t i = first; i < end; ++i) {
        const UiVertex& v = vertices[i];
        // glm matrices are indexed by column, so m[3] is the translation; z counts as 0. World y
        // points up and SDL's down, hence h - wy below: 900 on a 960 high screen becomes 60.
        float wx = m[0][0] * v.Position.x + m[1][0] * v.Position.y + m[3][0];
        float wy = m[0][1] * v.Position.x + m[1][1] * v.Position.y + m[3][1];
        Color c = v.Tint * multiply;
        _batch.push_back(SDL_Vertex{SDL_FPoint{wx, h - wy},
                                    SDL_Color{ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)},
                                    SDL_FPoint{v.Uv.x, v.Uv.y}});
    }
}

void UiDrawContext::Flush() {
    if (_batch.empty() || !_renderer)
        return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, _batchTexture, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
    ++_drawCalls;
    // Copied, because the batch is cleared and refilled right after.
    if (_recorder)
        _recorder->push_back({_batchTexture, _batch});
    _batch.clear();
}

} // namespace Engine
