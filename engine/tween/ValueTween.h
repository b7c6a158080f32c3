#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"

namespace Engine {

// How a rotation tween turns: the shortest way to the end rotation, or by the given Euler angles added to
// the start rotation about its own axes (any number of turns; always relative).
enum class RotateMode { Shortest, AddLocal };

namespace Detail {

// Reads and writes the tweened value through a getter and a setter.
template <typename T> struct FunctionAccess {
    std::function<T()> Getter;
    std::function<void(T)> Setter;
    T Get() const { return Getter ? Getter() : T{}; }
    void Set(const T& v) const {
        if (Setter)
            Setter(v);
    }
};

// A value from its start to its end (or by its end, when relative).
template <typename T, typename Access> class ValueTween final : public TweenCore {
public:
    ValueTween(Access access, T end, float duration)
        : TweenCore(false, duration), _access(std::move(access)), _end(end) {}

protected:
    void Startup() override {
        _start = _access.Get();
        _change = IsRelative() ? _end : _end - _start;
    }
    void ApplyValue(float eased, int increments) override {
        _access.Set(_start + _change * (eased + static_cast<float>(increments)));
    }

private:
    Access _access;
    T _end;
    T _start{};
    T _change{};
};

// Shape of a punch at progress t: out to +1, back through -elasticity and so on, `vibrato` swings that shrink
// to nothing, ending where it began.
float PunchCurve(float t, int vibrato, float elasticity);

// A vector punched away from its start and settling back to it.
template <typename Access> class PunchTween final : public TweenCore {
public:
    PunchTween(Access access, glm::vec3 punch, float duration, int vibrato, float elasticity)
        : TweenCore(false, duration), _access(std::move(access)), _punch(punch), _vibrato(vibrato),
          _elasticity(elasticity) {}

protected:
    void Startup() override { _start = _access.Get(); }
    void ApplyValue(float eased, int /*increments*/) override {
        _access.Set(_start + _punch * PunchCurve(eased, _vibrato, _elasticity));
    }

private:
    Access _access;
    glm::vec3 _punch;
    int _vibrato;
    float _elasticity;
    glm::vec3 _start{0.0f};
};

// A rotation as an angle about a fixed axis from the start rotation, so the Incremental loops of a spin keep
// adding turns.
template <typename Access> class RotationTween final : public TweenCore {
public:
    // End given in Euler degrees (Shortest: the end rotation, or the rotation added when relative;
    // AddLocal: the turn added about the start's own axes).
    RotationTween(Access access, glm::vec3 eulerDegrees, float duration, RotateMode mode)
        : TweenCore(false, duration), _access(std::move(access)), _euler(eulerDegrees),
          _endRotation(glm::radians(eulerDegrees)), _mode(mode) {}
    // End given as a rotation (shortest way).
    RotationTween(Access access, glm::quat end, float duration)
        : TweenCore(false, duration), _access(std::move(access)), _euler(0.0f), _endRotation(end),
          _mode(RotateMode::Shortest) {}

protected:
    void Startup() override {
        _start = _access.Get();
        if (_mode == RotateMode::AddLocal) {
            const float degrees = glm::length(_euler);
            _angle = glm::radians(degrees);
            _axis = degrees > 0.0f ? _euler / degrees : glm::vec3(0, 0, 1);
            return;
        }
        const glm::quat end = IsRelative() ? _start * _endRotation : _endRotation;
        glm::quat delta = glm::normalize(glm::inverse(_start) * end);
        if (delta.w < 0.0f)
            delta = -delta; // the shortest way round
        _angle = glm::angle(delta);
        _axis = _angle > 1e-6f ? glm::axis(delta) : glm::vec3(0, 0, 1);
    }
    void ApplyValue(float eased, int increments) override {
        const float turn = _angle * (eased + static_cast<float>(increments));
        _access.Set(glm::normalize(_start * glm::angleAxis(turn, _axis)));
    }

private:
    Access _access;
    glm::vec3 _euler;
    glm::quat _endRotation;
    RotateMode _mode;
    glm::quat _start{1, 0, 0, 0};
    glm::vec3 _axis{0, 0, 1};
    float _angle = 0.0f;
};

} // namespace Detail
} // namespace Engine
