#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/popup/BasePopup.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Runtime;
class Text;
class Toggle;
} // namespace Engine

// The terms popup: links to the terms and privacy pages, an agree-all switch that lets the confirm button
// take presses, and the confirm button. Nothing is saved.
class ConfirmationOfTermsPopup : public BasePopup {
public:
    static inline const std::string TemplatePath = "GDPR/ConfirmationOfTermsPopup";
    Engine::WeakRef<Engine::Button> _yesBtn;
    Engine::WeakRef<Engine::Button> _termsOfUseBtn;
    Engine::WeakRef<Engine::Button> _privacyPolicyUseBtn;
    Engine::WeakRef<Engine::Toggle> _agreeAllToggle;
    Engine::WeakRef<Engine::Text> _description;
    // Run once, after the first accepted confirm press.
    std::vector<std::function<void()>> YesEvent;
    float InputInterval = 0.5f;
    bool IsOk() const { return _isOk; }

    void Bind() override;
    static void RegisterTemplate(Engine::Runtime& runtime);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyAgree(bool on);
    bool _isOk = false;
    bool _bound = false;
    std::uint64_t _toggleListener = 0;
};
