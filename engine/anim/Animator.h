#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

// What a layer is playing, as read by game code.
struct AnimatorStateInfo {
    int ShortNameHash = 0; // hash of the state's name
    int FullPathHash = 0;  // hash of "<layer name>.<state name>"
    float NormalizedTime = 0.0f;
    float Length = 0.0f; // seconds
    bool Loop = false;

    // True for the state's name or its full path ("<layer name>.<state name>").
    bool IsName(std::string_view name) const;
};

// Named states with lengths on layers, one current state per layer, advanced once per frame after Update
// (AnimatorSystem, PreLateUpdate) by scaled frame time × Speed. A non-looping state ends: its normalised time
// reaches 1 and stays there, at the first advance after the play even for length 0; a looping state keeps
// counting past 1. The first state declared on a layer is its default and current at start. A disabled
// animator or one on an inactive object does not advance.
class Animator : public Component {
public:
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();
    static constexpr const char* BaseLayerName = "Base";

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name);

    // Layer 0 always exists, named BaseLayerName. Returns the new layer's index.
    int AddLayer(std::string name);
    // The first state added to a layer is its default. Length in seconds.
    void AddState(std::string name, float length, bool loop = false, int layer = 0);
    // Optional: called after each advance of that state with its normalised time, for the engine side that
    // shows the state (poses, fades).
    void SetStateSampler(std::string_view stateName, std::function<void(float)> sampler, int layer = 0);
    // -1 when there is no layer of that name.
    int GetLayerIndex(std::string_view name) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    bool HasState(int stateHash, int layer = 0) const;

    // Makes the state current from normalizedTime. With layer -1 the first layer that has the state is used;
    // with KeepTime a state that is already current goes on where it is, any other starts at 0. The hash may
    // be the short or the full-path hash. An unknown state or layer is logged and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);

    // The layer's current state; an empty info (hashes 0) when it has none or the layer does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // One advance of every layer (the animator system calls it each frame).
    void Advance(float deltaSeconds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State {
        std::string Name;
        float Length;
        bool Loop;
        int ShortHash;
        int FullHash;
        std::function<void(float)> Sampler;
    };
    struct Layer {
        std::string Name;
        std::vector<State> States;
        int Current = -1;
        float Time = 0.0f; // normalised
    };
    int FindState(const Layer& layer, int hash) const;

    std::vector<Layer> _layers;
    float _speed = 1.0f;
    bool _registered = false;
    bool _sampling = false; // inside a state's OnSample: the state lists must not change
};

} // namespace Engine
