#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// Sprites by asset path ("Sprites/Shop/coin_01"; ".png" or ".jpg" is tried when the path has no
// extension), loaded from the assets folder with SDL2_image and cached. A path that is unsafe or names no
// readable picture gives null, is logged once and is not looked for again. Reached through
// Runtime::GetSystem<SpriteLibrary>().
class SpriteLibrary : public System {
public:
    SpritePtr Load(std::string_view path);
    bool IsMissing(std::string_view path) const { return _missing.count(std::string(path)) > 0; }
    size_t CachedCount() const { return _cache.size(); }
    // Drops the cached sprites nothing else holds.
    void UnloadUnused();

private:
    std::map<std::string, SpritePtr, std::less<>> _cache;
    std::set<std::string> _missing;
};

} // namespace Engine
