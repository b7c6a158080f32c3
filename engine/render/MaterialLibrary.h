#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/render/Material.h"

namespace Engine {

// Materials by resource path ("Materials/AddColor"), registered by the game at start like templates.
// Reached through Runtime::GetSystem<MaterialLibrary>().
class MaterialLibrary : public System {
public:
    void Register(const std::string& path, const Material& material);
    bool Has(std::string_view path) const { return _materials.find(path) != _materials.end(); }
    // A new copy of the registered material; null (and logged) for an unknown or unsafe path.
    std::shared_ptr<Material> LoadCopy(std::string_view path) const;

private:
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> _materials;
};

} // namespace Engine
