#include "ingame/rail/RailLayout.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "ingame/rail/RailMotion.h"

namespace ProjectName::InGame {

void LayoutRail(const RailMotion& rail, Engine::GameObject* railRoot, Engine::GameObject* moveSegment,
                Engine::BoxCollider* box) {
    const glm::vec3 axis = glm::abs(rail.RailAxis());
    const float length = static_cast<float>(rail.MoveLength);
    const glm::vec3 center = rail.RailAxis() * length * 0.5f;
    if (railRoot)
        railRoot->SetActive(rail.MoveLength != 0);
    if (moveSegment) {
        moveSegment->GetTransform().SetLocalPosition(center);
        moveSegment->GetTransform().SetLocalScale({0.08f + axis.x * length, 0.02f, 0.08f + axis.z * length});
    }
    if (box) {
        box->SetCenter(center);
        box->SetSize({axis.x * length + 1.0f, axis.y * length + 0.1f, axis.z * length + 1.0f});
    }
}

} // namespace ProjectName::InGame
