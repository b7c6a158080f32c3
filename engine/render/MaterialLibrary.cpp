/*
 * Keeps a private copy of each registered material by path and hands out clones, so edits to a
 * loaded material do not reach the registered one.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

void MaterialLibrary::Register(const std::string& path, const Material& material) {
    if (!Resources::IsSafePath(path)) {
        Log::Error("MaterialLibrary: refused unsafe path \"" + path + "\"");
        return;
    }
    // Registering a path again replaces its entry; clones already handed out keep their old
    // values.
    _materials[path] = std::make_shared<const Material>(material);
}

std::shared_ptr<Material> MaterialLibrary::LoadCopy(std::string_view path) const {
    auto it = _materials.find(path);
    if (it == _materials.end()) {
        Log::Warning("MaterialLibrary: no material \"" + std::string(path) + "\"");
        return nullptr;
    }
    return it->second->Clone();
}

} // namespace Engine
