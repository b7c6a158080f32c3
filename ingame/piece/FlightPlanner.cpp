#include "ingame/piece/FlightPlanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/PieceModel.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"

namespace ProjectName::InGame {

using namespace Messages;

namespace {

float SafeTime(float distance, float speed) {
    // A speed of 0 is refused when the board is built; guard anyway so no time is ever infinite or NaN.
    if (!(speed > 0.0f))
        return 0.0f;
    return std::max(0.0f, distance / speed);
}

FlightSegment Straight(const glm::vec3& from, const glm::vec3& to, float duration, float speed) {
    FlightSegment seg;
    seg.From = from;
    seg.To = to;
    seg.Duration = duration;
    seg.Speed = speed;
    return seg;
}

glm::vec3 Unit(const glm::vec3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0.0f);
}

} // namespace

void FlightPlanner::Cast(const glm::vec3& origin, const glm::vec3& direction,
                         const std::vector<Engine::GameObject*>& excluded,
                         std::vector<Engine::RaycastHit>& hits) {
    Engine::RaycastQuery query;
    query.Origin = origin;
    query.Direction = direction;
    query.MaxDistance = RayLength;
    query.LayerMask = Engine::Layers::AllButIgnoreRaycast;
    Engine::Runtime::Current().GetSystem<Engine::PhysicsSystem>().RaycastAll(query, hits);
    std::erase_if(hits, [&](const Engine::RaycastHit& h) {
        return std::find(excluded.begin(), excluded.end(), &h.Owner()) != excluded.end();
    });
}

FlightPlan FlightPlanner::Plan(Engine::GameObject& ball, PieceModel& model, float radius, double clock) {
    auto& broker = Engine::Rx::MessageBroker::Default();
    FlightPlan plan;
    std::vector<Engine::GameObject*> excluded{&ball};
    std::vector<Engine::RaycastHit> hits;
    float speed = model.SpeedAt(model.BoundCount());
    float elapsed = 0.0f;

    for (int step = 1;; ++step) {
        if (step > MaxSteps) {
            // Caught between ropes: the ball stops where planning stopped and goes back like a struck ball.
            plan.End = FlightEnd::StepLimit;
            plan.Elapsed = elapsed;
            broker.Publish(DisableInput{});
            return plan;
        }
        const glm::vec3 origin = model.Position();
        const glm::vec3 d = Unit(model.Rotation());
        Cast(origin, d, excluded, hits);
        ++plan.RayCasts;
        const size_t n = hits.size();
        Engine::GameObject* owner = n > 0 ? &hits.front().Owner() : nullptr;
        RopeVM* rope = owner ? owner->GetComponent<RopeVM>() : nullptr;
        PieceVM* other = (owner && !rope) ? owner->GetComponent<PieceVM>() : nullptr;
        BombVM* bomb = (owner && !rope && !other) ? owner->GetComponent<BombVM>() : nullptr;
        const glm::vec3 to = origin + d * RayLength;

        if (rope) {
            const auto answer =
                rope->ShouldHit(origin, to, hits.front().Point, speed, radius, elapsed, clock);
            plan.SphereTests += answer.Tests;
            if (answer.Hit) {
                const glm::vec3 p = answer.Point;
                rope->AddMoveQueCount();
                const glm::vec3 normal = rope->GetModel()->Normal();
                const glm::vec3 reflected = d - 2.0f * glm::dot(d, normal) * normal;
                FlightSegment seg;
                seg.From = origin;
                seg.To = p;
                seg.Speed = speed;
                seg.Rope = Engine::RefOf(rope);
                seg.Direction = d;
                seg.NewDirection = reflected;
                seg.ApproachPoint = p - d * radius;
                seg.ContactTime = SafeTime(radius, speed) * 0.5f;
                seg.ApproachTime = std::max(0.0f, SafeTime(glm::length(p - origin), speed) - seg.ContactTime);
                seg.Duration = seg.ApproachTime + seg.ContactTime;
                seg.BoundIndex = model.BoundCount();
                plan.Segments.push_back(seg);
                rope->OnHitReserved();
                model.SetPosition(p);
                model.SetRotation(reflected);
                // The speed index trails the bounce count by one: read before the count is raised.
                speed = model.SpeedAt(model.BoundCount());
                model.IncrementBoundCount();
                excluded.assign({&rope->GetGameObject(), &ball});
                elapsed += SafeTime(glm::length(p - origin), seg.Speed);
                continue;
            }
            if (n >= 2) {
                excluded.push_back(owner);
                continue;
            }
        } else if (other) {
            broker.Publish(DisableInput{});
            const glm::vec3 target = hits.front().Point - d * radius;
            const float t = SafeTime(glm::length(target - origin), speed);
            plan.Segments.push_back(Straight(origin, target, t, speed));
            plan.End = FlightEnd::BallStrike;
            plan.PushDirection = -d;
            plan.Elapsed = elapsed + t;
            model.SetPosition(target);
            return plan;
        } else if (bomb) {
            const auto answer =
                bomb->ShouldHit(origin, to, hits.front().Point, speed, radius, elapsed, clock);
            plan.SphereTests += answer.Tests;
            if (answer.Hit) {
                broker.Publish(DisableInput{});
                const glm::vec3 target = answer.Position - d * radius;
                const float t = SafeTime(glm::length(target - origin), speed);
                plan.Segments.push_back(Straight(origin, target, t, speed));
                plan.End = FlightEnd::BombStrike;
                plan.PushDirection = answer.Normal;
                plan.Bomb = Engine::RefOf(bomb);
                plan.Elapsed = elapsed + t;
                model.SetPosition(target);
                return plan;
            }
            if (n >= 2) {
                excluded.push_back(owner);
                continue;
            }
        }

        // Fly-off: nothing (else) ahead.
        const glm::vec3 target = origin + d * FlyOffDistance;
        const float t = SafeTime(FlyOffDistance, speed);
        plan.Segments.push_back(Straight(origin, target, t, speed));
        plan.End = FlightEnd::FlyOff;
        plan.Elapsed = elapsed + t;
        model.SetPosition(target);
        ball.SetLayer(Engine::Layers::IgnoreRaycast);
        model.SetIsRawSolved(true);
        broker.Publish(CheckForFailure{});
        return plan;
    }
}

} // namespace ProjectName::InGame
