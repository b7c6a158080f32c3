/*
 * Fills a message popup's texts and chooses which buttons show. The Init overloads with arguments
 * share one path: SetTexts does the base wiring and writes title and description, the answer
 * labels follow, and ShowButtons comes last. A widget whose reference is empty is skipped.
 */
#include "app/popup/CommonPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void SetText(const Engine::WeakRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get())
        t->SetText(value);
}

template <typename T> void SetShown(const Engine::WeakRef<T>& widget, bool shown) {
    if (auto* w = widget.Get())
        w->GetGameObject().SetActive(shown);
}

} // namespace

void CommonPopup::SetTexts(const std::string& title, const std::string& description) {
    // The qualified name calls the base version even if a subclass overrides Init(). Each call
    // subscribes to the close button again, so a popup should be initialised once.
    BasePopup::Init();
    SetText(_title, title);
    SetText(_description, description);
}

// With yes alone, only the x of its button changes: (120, -80) becomes (0, -80). A lone no button
// would keep its place, but none of the Init overloads asks for one.
void CommonPopup::ShowButtons(bool close, bool yes, bool no) {
    SetShown(_closeBtn, close);
    SetShown(_yesBtn, yes);
    SetShown(_noBtn, no);
    // A lone answer button sits in the middle; a pair keeps the template's places.
    if (yes && !no)
        if (auto* button = _yesBtn.Get())
            if (auto* rect = button->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
}

void CommonPopup::Init(const std::string& title, const std::string& description) {
    SetTexts(title, description);
    ShowButtons(true, false, false);
}

void CommonPopup::Init(const std::string& title, const std::string& description, const std::string& yesText) {
    SetTexts(title, description);
    SetText(_yesTxt, yesText);
    ShowButtons(false, true, false);
}

void CommonPopup::Init(const std::string& title, const std::string& description, const std::string& yesText,
                       const std::string& noText) {
    SetTexts(title, description);
    SetText(_yesTxt, yesText);
    SetText(_noTxt, noText);
    ShowButtons(false, true, true);
}

// The button is looked up at the time of the call, so one assigned later is not picked up. Without
// a button the caller gets a default-constructed observable, not a null. Unlike close clicks,
// these are not filtered by IsPlaying here.
Engine::Rx::Observable<Engine::Unit> CommonPopup::OnYes() const {
    auto* button = _yesBtn.Get();
    return button ? button->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}

Engine::Rx::Observable<Engine::Unit> CommonPopup::OnNo() const {
    auto* button = _noBtn.Get();
    return button ? button->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}
