#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

struct GlyphPage;

// One SDL_RenderGeometry call as the UI made it (kept for benchmarks that replay a frame).
struct RecordedBatch {
    SDL_Texture* Texture = nullptr;
    std::vector<SDL_Vertex> Vertices;
};

// Draws UI meshes through SDL_RenderGeometry: vertices go to screen pixels, consecutive meshes with the
// same texture and clip share one call, and textures of sprites and glyph pages are made once per
// renderer and kept while their owners live. One lives in the UiSystem; its buffers are reused every frame.
class UiDrawContext {
public:
    UiDrawContext() = default;
    ~UiDrawContext();
    UiDrawContext(const UiDrawContext&) = delete;
    UiDrawContext& operator=(const UiDrawContext&) = delete;

    void Begin(SDL_Renderer* renderer, const glm::ivec2& size);
    void End();

    SDL_Texture* SpriteTexture(const SpritePtr& sprite);
    SDL_Texture* PageTexture(const std::shared_ptr<GlyphPage>& page);
    // A grey checker that missing sprites draw with (tinted by the image's colour).
    SDL_Texture* PlaceholderTexture();

    // Clips what follows to a world rectangle (none: the whole screen).
    void SetClip(const std::optional<Rect>& worldClip);
    // Vertices [first, first + count) of a mesh in local space, moved by `localToWorld`, colours times
    // `multiply`.
    void DrawMesh(SDL_Texture* texture, const std::vector<UiVertex>& vertices, size_t first, size_t count,
                  const glm::mat4& localToWorld, const Color& multiply);

    // Forgets textures of a renderer that has gone (they went with it).
    void ForgetRenderer();
    // Destroys every texture made (the renderer must still live).
    void ReleaseTextures();
    SDL_Renderer* BoundRenderer() const { return _renderer; }
    // Copies every draw call made from now on into `recorder` (null stops).
    void SetRecorder(std::vector<RecordedBatch>* recorder) { _recorder = recorder; }
    size_t DrawCalls() const { return _drawCalls; }

private:
    struct Cached {
        std::weak_ptr<const void> Owner;
        SDL_Texture* Texture = nullptr;
        int Version = 0;
    };
    SDL_Texture* Upload(const void* key, const std::shared_ptr<const void>& owner, SDL_Surface* surface,
                        int version);
    void Flush();

    SDL_Renderer* _renderer = nullptr;
    glm::ivec2 _size{0};
    std::unordered_map<const void*, Cached> _textures;
    SDL_Texture* _placeholder = nullptr;
    std::vector<SDL_Vertex> _batch;
    SDL_Texture* _batchTexture = nullptr;
    std::optional<SDL_Rect> _clip;
    size_t _drawCalls = 0;
    int _framesSincePurge = 0;
    std::vector<RecordedBatch>* _recorder = nullptr;
};

} // namespace Engine
