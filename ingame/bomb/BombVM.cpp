#include "ingame/bomb/BombVM.h"

#include "data/service/ParameterService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/messages/Messages.h"

namespace ProjectName::InGame {

using namespace Messages;

void BombVM::Init(std::shared_ptr<BombModel> model) {
    Init(std::move(model), ParameterService::I().GetParam("bomb_scale"),
         ParameterService::I().GetParam("bomb_collision_scale"));
}

void BombVM::Init(std::shared_ptr<BombModel> model, float bombScale, float collisionScale) {
    VM::Init(std::move(model));
    if (_meshRoot)
        _meshRoot->GetTransform().SetLocalScale(glm::vec3(bombScale));
    if (_bombCollider)
        _bombCollider->SetRadius(collisionScale * 0.5f);
    UpdateSegment();
}

void BombVM::SetEvent() {
    _sliding = _prop->Slides();
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Receive<OnBallFix>().Subscribe([this](const OnBallFix&) { FixExplode(); }).AddTo(this);
    broker.Receive<FixAllBalls>().Subscribe([this](const FixAllBalls&) { FixExplode(); }).AddTo(this);
}

void BombVM::Update() {
    if (_sliding && _moveRoot)
        _moveRoot->GetTransform().SetLocalPosition(_prop->CalcPosition(Engine::Time::Now()));
}

BombVM::HitAnswer BombVM::ShouldHit(const glm::vec3& from, const glm::vec3& to, const glm::vec3& hitPos,
                                    float speed, float ballRadius, float travelingTime, double clock) {
    if (_prop->IsExploded || !_bombCollider || !(speed > 0.0f))
        return {};
    const double arrival = clock + travelingTime + glm::length(hitPos - from) / speed;
    _bombCollider->SetCenter(_prop->CalcPosition(arrival));
    const glm::vec3 path = to - from;
    const float distance = glm::length(path);
    if (distance <= 1e-5f)
        return {};
    const glm::vec3 d = path / distance;
    HitAnswer answer;
    answer.Tests = 1;
    Engine::ShapeHit hit;
    if (!_bombCollider->SphereCast(Engine::Ray{from, d}, ballRadius, distance, hit))
        return answer;
    answer.Hit = true;
    answer.Position = hit.Point + hit.Normal * ballRadius + d * ballRadius;
    answer.Normal = hit.Normal;
    return answer;
}

void BombVM::Explode() {
    _sliding = false;
    _prop->Explode();
    if (_meshRoot)
        _meshRoot->SetActive(false);
}

void BombVM::FixExplode() {
    if (!_prop->IsExploded)
        return;
    if (_meshRoot) {
        _meshRoot->SetActive(true);
    }
    _sliding = _prop->Slides();
    _prop->FixExplode();
}

void BombVM::UpdateSegment() {
    const glm::vec3 axis = glm::abs(_prop->RailAxis());
    const float length = static_cast<float>(_prop->MoveLength);
    const glm::vec3 center = _prop->RailAxis() * length * 0.5f;
    if (_railRoot)
        _railRoot->SetActive(_prop->MoveLength != 0);
    if (_moveSegment) {
        _moveSegment->GetTransform().SetLocalPosition(center);
        _moveSegment->GetTransform().SetLocalScale({0.08f + axis.x * length, 0.02f, 0.08f + axis.z * length});
    }
    if (_boxCollider) {
        _boxCollider->SetCenter(center);
        _boxCollider->SetSize({axis.x * length + 1.0f, axis.y * length + 0.1f, axis.z * length + 1.0f});
    }
}

} // namespace ProjectName::InGame
