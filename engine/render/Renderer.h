#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

class FrameGeometry;

// Base of everything drawn in the 3D frame. Holds the material: shared until GetMaterial makes this
// renderer's own copy (the copy lives as long as the renderer). Enabled renderers on active objects
// register with the RenderSystem and are asked for their triangles once per camera per drawn frame.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one on the first call.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return _ownMaterial; }
    // The material drawing uses: the current one, or plain white when none is set.
    const Material& DrawMaterial() const;

    // Appends what this renderer shows to one camera's frame.
    virtual void EmitGeometry(FrameGeometry& frame) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> _material;
    bool _ownMaterial = false;
};

} // namespace Engine
