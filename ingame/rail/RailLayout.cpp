/*
 * Sizes and places a rail's drawing and hit box from its direction and length, relative to the
 * cell where the slide starts, skipping parts that are null.
 */
#include "ingame/rail/RailLayout.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "ingame/rail/RailMotion.h"

namespace ProjectName::InGame {

void LayoutRail(const RailMotion& rail, const RailParts& parts, Engine::BoxCollider* box) {
    // Sizes need the axis without its sign, or a rail towards -x would get a negative extent;
    // positions keep the sign.
    const glm::vec3 axis = glm::abs(rail.RailAxis());
    const float length = static_cast<float>(rail.MoveLength);
    const glm::vec3 center = rail.RailAxis() * length * 0.5f;
    if (parts.Root)
        parts.Root->SetActive(rail.MoveLength != 0);
    if (parts.Segment) {
        parts.Segment->GetTransform().SetLocalPosition(
            {center.x, parts.Segment->GetTransform().LocalPosition().y, center.z});
        parts.Segment->GetTransform().SetLocalScale(
            {RailWidth + axis.x * length, 1.0f, RailWidth + axis.z * length});
    }
    if (parts.Point0) {
        const float y = parts.Point0->GetTransform().LocalPosition().y;
        parts.Point0->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    }
    if (parts.Point1) {
        const glm::vec3 end = rail.RailAxis() * length;
        parts.Point1->GetTransform().SetLocalPosition(
            {end.x, parts.Point1->GetTransform().LocalPosition().y, end.z});
    }
    // The box reaches half a cell past both ends: a length of 3 along x gives 4 by 0.1 by 1, and a
    // length of 0 still covers the cell.
    if (box) {
        box->SetCenter(center);
        box->SetSize({axis.x * length + 1.0f, axis.y * length + 0.1f, axis.z * length + 1.0f});
    }
}

} // namespace ProjectName::InGame
