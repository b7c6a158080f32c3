#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/popup/BasePopup.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Button;
class GameObject;
class Runtime;
class Text;
class Toggle;
class Transform;
} // namespace Engine

// The data-sharing popup: a switch that writes the player's data-sharing flag at once, partner links, the
// data-deletion mail and a confirm button shown only while sharing is on.
class GDPRConfigPopup : public BasePopup {
public:
    static inline const std::string TemplatePath = "GDPR/GDPRConfigPopup";
    Engine::WeakRef<Engine::Button> _yesBtn;
    Engine::WeakRef<Engine::Button> _deleteAllMyDataBtn;
    Engine::WeakRef<Engine::GameObject> _disableImageObject;
    Engine::WeakRef<Engine::Text> _deleteAllMyDataBtnText;
    Engine::WeakRef<Engine::Toggle> _shareMyDataToggle;
    Engine::WeakRef<Engine::GameObject> _scrollViewContent;
    // Run once, after the first accepted confirm press.
    std::vector<std::function<void()>> YesEvent;
    float InputInterval = 0.5f;
    bool IsOk() const { return _isOk; }

    void Bind() override;
    // Registers the popup's templates under the popup folder.
    static void RegisterTemplates(Engine::Runtime& runtime);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyShare(bool on);
    bool _isOk = false;
    bool _bound = false;
    std::uint64_t _toggleListener = 0;
};
