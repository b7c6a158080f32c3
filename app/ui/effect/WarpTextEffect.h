#pragma once

#include "app/ui/effect/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Text;
}

namespace Shared::UI {

// Bends a text line along a curve: each glyph rises by the curve at its place along the line and turns
// with the curve's slope. Bends on enabling and after each change of its text; straight again when
// disabled.
class WarpTextEffect : public Engine::Component {
public:
    WarpTextEffect();

    // The text of its own object when left empty.
    Engine::WeakRef<Engine::Text> text;
    AnimationCurve vertexCurve;
    float yCurveScaling = 50.0f;
    bool isForceUpdatingMesh = false;

    void WarpText();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Event<>::Id _listener = 0;
    Engine::WeakRef<Engine::Text> _listened;
};

} // namespace Shared::UI
