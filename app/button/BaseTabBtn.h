#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Image;
class Text;
class Toggle;
} // namespace Engine

// A tab over a toggle: the off image shows while off, and turning on reports on OnSelect.
class BaseTabBtn : public Engine::Component {
public:
    Engine::WeakRef<Engine::Image> _offImg;
    Engine::WeakRef<Engine::Text> _text;
    bool Initalized = false;

    virtual Engine::Rx::Observable<Engine::Unit> OnSelect() const { return _onSelect; }
    // Once: takes the toggle of this object and routes its changes to ChangeValue, then sets it.
    virtual void Init(bool isOn);
    // Init(isOn), then the label (set even when already initialised).
    virtual void Init(bool isOn, const std::string& text);
    virtual void ChangeValue(bool isOn);
    virtual void SetInteractable(bool interactable);
    void SetIsOn(bool isOn);
    void SetText(const std::string& text);

protected:
    void OnDestroy() override;

private:
    Engine::Rx::Subject<Engine::Unit> _onSelect;
    Engine::WeakRef<Engine::Toggle> _toggle;
    std::uint64_t _listener = 0;
};
