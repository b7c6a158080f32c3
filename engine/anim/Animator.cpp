/*
 * Keeps named states on layers and moves each layer's current state forward in normalised time,
 * where 1 is one full length. States are looked up by hash, and Play picks the current one. Awake
 * registers the animator with AnimatorSystem, which then calls Advance. Advance updates the time
 * and passes it to the state's sampler. While samplers run, the _sampling flag blocks changes to
 * layers, states and samplers.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

Animator::Animator() {
    _layers.push_back(Layer{BaseLayerName, {}, -1, 0.0f});
}

Animator::~Animator() {
    // Covers an animator destroyed while still registered; after OnDestroy the flag is false and
    // this is skipped. The runtime or the system may already be gone, so both are checked.
    if (_registered && Runtime::HasCurrent())
        if (auto* sys = Runtime::Current().FindSystem<AnimatorSystem>())
            sys->Unregister(this);
}

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and platforms, so hashes can be kept as constants.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Two zero hashes mark the empty info of a layer that plays nothing, which matches no name.
    if (ShortNameHash == 0 && FullPathHash == 0)
        return false;
    const int hash = Animator::StringToHash(name);
    return hash == ShortNameHash || hash == FullPathHash;
}

int Animator::AddLayer(std::string name) {
    // Advance is looping over _layers at this point, and growing the vector could move the layers
    // under it.
    if (_sampling) {
        Log::Error("Animator: layers cannot be added from a state's sample callback");
        return -1;
    }
    _layers.push_back(Layer{std::move(name), {}, -1, 0.0f});
    return static_cast<int>(_layers.size()) - 1;
}

void Animator::AddState(std::string name, float length, bool loop, int layer) {
    // Advance holds a reference into the layer's state list, which adding a state could
    // invalidate.
    if (_sampling) {
        Log::Error("Animator: states cannot be added from a state's sample callback");
        return;
    }
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator: no layer " + std::to_string(layer) + " for the state " + name);
        return;
    }
    Layer& l = _layers[static_cast<size_t>(layer)];
    const int shortHash = StringToHash(name);
    // For the state "Idle" on the layer "Base" this hashes "Base.Idle", so the same state name on
    // two layers can still be told apart.
    const int fullHash = StringToHash(l.Name + "." + name);
    l.States.push_back(State{std::move(name), std::max(0.0f, length), loop, shortHash, fullHash, {}});
    if (l.Current < 0)
        l.Current = 0; // the first state is the layer's default
}

void Animator::SetStateSampler(std::string_view stateName, std::function<void(float)> sampler, int layer) {
    const bool layerExists = layer >= 0 && layer < LayerCount();
    const int state =
        layerExists ? FindState(_layers[static_cast<size_t>(layer)], StringToHash(stateName)) : -1;
    // Replacing a sampler during sampling could destroy the very function that is running.
    if (_sampling || state < 0) {
        Log::Error("Animator: cannot set a sampler for the state " + std::string(stateName));
        return;
    }
    _layers[static_cast<size_t>(layer)].States[static_cast<size_t>(state)].Sampler = std::move(sampler);
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

int Animator::FindState(const Layer& layer, int hash) const {
    // The first match wins, so a second state with the same name on one layer is never found by
    // its hash.
    for (size_t i = 0; i < layer.States.size(); ++i)
        if (layer.States[i].ShortHash == hash || layer.States[i].FullHash == hash)
            return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int stateHash, int layer) const {
    if (layer < 0 || layer >= LayerCount())
        return false;
    return FindState(_layers[static_cast<size_t>(layer)], stateHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    auto where = [&] { return GetGameObject().Path(); };
    if (layer >= LayerCount()) {
        Log::Warning("Animator on " + where() + ": no layer " + std::to_string(layer));
        return;
    }
    if (layer < 0) {
        // The loop stops at the first layer that has the state. If none has it, layer stays
        // negative and the lookup below ends in the warning.
        for (int i = 0; i < LayerCount() && layer < 0; ++i)
            if (HasState(stateHash, i))
                layer = i;
    }
    const int state = layer < 0 ? -1 : FindState(_layers[static_cast<size_t>(layer)], stateHash);
    if (state < 0) {
        Log::Warning("Animator on " + where() + ": no state with hash " + std::to_string(stateHash));
        return;
    }
    Layer& l = _layers[static_cast<size_t>(layer)];
    // Negative infinity is KeepTime. NaN and positive infinity fall to the other branch and start
    // the state at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (l.Current == state)
            return; // already playing: goes on where it is
        l.Time = 0.0f;
    } else {
        l.Time = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    }
    l.Current = state;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    if (l.Current < 0)
        return {};
    const State& s = l.States[static_cast<size_t>(l.Current)];
    return AnimatorStateInfo{s.ShortHash, s.FullHash, l.Time, s.Length, s.Loop};
}

void Animator::Advance(float deltaSeconds) {
    _sampling = true;
    for (auto& l : _layers) {
        if (l.Current < 0)
            continue;
        const State& s = l.States[static_cast<size_t>(l.Current)];
        if (s.Length <= 0.0f) {
            // A state without length is over at its first advance; a looping one counts a loop per frame.
            l.Time = s.Loop ? l.Time + 1.0f : 1.0f;
        } else {
            // With a length of 0.5 s, speed 2 and a 0.1 s frame, each advance adds 0.1 × 2 / 0.5 =
            // 0.4. A looping state is not wrapped, so it goes 0.4, 0.8, 1.2. A non-looping one
            // stops at 1, or at 0 when the speed is negative.
            l.Time += deltaSeconds * _speed / s.Length;
            // Sums of float frame steps fall a hair short of round lengths (3 × 0.1 s < 0.3 s).
            if (!s.Loop)
                l.Time = l.Time > 1.0f - 1e-5f ? 1.0f : std::max(l.Time, 0.0f);
        }
        // The sampler runs after the step, so the first time it sees after a Play already includes
        // one frame. A looping state's sampler gets values above 1 and must wrap them itself if it
        // needs a phase.
        if (s.Sampler)
            s.Sampler(l.Time);
    }
    _sampling = false;
}

void Animator::Awake() {
    Runtime::Current().GetSystem<AnimatorSystem>().Register(this);
    _registered = true;
}

void Animator::OnDestroy() {
    if (auto* sys = Runtime::Current().FindSystem<AnimatorSystem>())
        sys->Unregister(this);
    _registered = false;
}

} // namespace Engine
