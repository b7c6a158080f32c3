#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Button;
class Graphic;
class Text;
} // namespace Engine

// A button with its own click and first-click streams, an input switch and the button's tint copied onto
// its label and extra graphics.
class BaseButton : public Engine::Component {
public:
    Engine::WeakRef<Engine::Text> _text;
    bool _colorTintToChilde = false;
    std::vector<Engine::WeakRef<Engine::Graphic>> _targetGraphics;
    bool IsPlaySE = true;
    std::string SEName;
    bool Initalized = false;
    // Minimum gap between accepted clicks, read once by Init.
    float InputInterval = 0.001f;
    bool IsInput = true;

    Engine::Button* Btn() const { return _btn.Get(); }
    Engine::Text* Text() const { return _text.Get(); }
    Engine::Rx::Observable<Engine::Unit> OnClick() const { return _onClick; }
    Engine::Rx::Observable<Engine::Unit> OnOnce() const { return _onOnce; }

    // Once: wires the clicks to ExceClick and ExceOnce, and the tint following.
    virtual void Init();
    virtual void ExceClick();
    virtual void ExceOnce();
    virtual void SetText(const std::string& text);
    virtual void SetInput(bool isInput);
    virtual void SetEnabled(bool enabled);
    virtual void SetColor(const Engine::Color& color);

    // The process-wide sound hook for clicks (nothing in the game registers one).
    static void RegisterSEAction(std::function<void(const std::string&)> action) {
        OnPlaySE() = std::move(action);
    }
    static std::function<void(const std::string&)>& OnPlaySE() {
        static std::function<void(const std::string&)> hook;
        return hook;
    }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::WeakRef<Engine::Button> _btn;
    Engine::Rx::Subject<Engine::Unit> _onClick;
    bool _once = true;
    Engine::Rx::Subject<Engine::Unit> _onOnce;
    bool _followTint = false;
    bool _hasLastColor = false;
    Engine::Color _lastColor{};
};
