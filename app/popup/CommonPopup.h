#pragma once

#include <string>

#include "app/popup/BasePopup.h"

namespace Engine {
class Text;
}

// A plain message: title and description with a close button, or with one or two answer buttons. The
// answer buttons do not close the popup themselves; the caller listens to OnYes / OnNo and calls Hide.
class CommonPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Text> _title;
    Engine::WeakRef<Engine::Text> _description;
    Engine::WeakRef<Engine::Button> _yesBtn;
    Engine::WeakRef<Engine::Text> _yesTxt;
    Engine::WeakRef<Engine::Button> _noBtn;
    Engine::WeakRef<Engine::Text> _noTxt;

    using BasePopup::Init;
    // Close button only.
    void Init(const std::string& title, const std::string& description);
    // The yes button only.
    void Init(const std::string& title, const std::string& description, const std::string& yesText);
    // Both answer buttons.
    void Init(const std::string& title, const std::string& description, const std::string& yesText,
              const std::string& noText);

    Engine::Rx::Observable<Engine::Unit> OnYes() const;
    Engine::Rx::Observable<Engine::Unit> OnNo() const;

private:
    void SetTexts(const std::string& title, const std::string& description);
    void ShowButtons(bool close, bool yes, bool no);
};
