/*
 * Turns asset paths into shared sprites, remembering both successes and failures, so that only a
 * path in neither record reaches the disk.
 */
#include "engine/ui/SpriteLibrary.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/SdlVideo.h"
#include "engine/resources/Resources.h"

namespace Engine {

SpritePtr SpriteLibrary::Load(std::string_view path) {
    if (auto it = _cache.find(path); it != _cache.end())
        return it->second;
    std::string key(path);
    if (_missing.count(key))
        return nullptr;
    EnsureImageCodecs();
    SpritePtr sprite;
    if (Resources::IsSafePath(path)) {
        auto& res = Runtime::Current().GetResources();
        std::vector<std::string> candidates{key};
        // "coin" is tried as coin.png, then as coin.jpg, but is cached as "coin"; a request for
        // "coin.png" is a separate entry.
        if (std::filesystem::path(key).extension().empty())
            candidates = {key + ".png", key + ".jpg"};
        for (auto& c : candidates) {
            auto file = res.ResolveAsset(c);
            if (!file || !std::filesystem::is_regular_file(*file))
                continue;
            sprite = Sprite::FromSurface(key, IMG_Load(file->string().c_str()));
            // A file that exists but cannot be read as a picture falls through to the next
            // candidate.
            if (sprite)
                break;
        }
    }
    if (!sprite) {
        _missing.insert(key);
        if (!Resources::IsSafePath(path))
            Log::Error("sprite path \"" + key + "\" refused: not a plain path inside the assets folder");
        else
            Log::Warning("sprite \"" + key + "\" is missing; drawn as a placeholder");
        return nullptr;
    }
    _cache.emplace(key, sprite);
    return sprite;
}

void SpriteLibrary::UnloadUnused() {
    for (auto it = _cache.begin(); it != _cache.end();)
        it = it->second.use_count() == 1 ? _cache.erase(it) : std::next(it);
}

} // namespace Engine
