/*
 * Fills and shows one shared dialog. The public variants choose texts and an action, then meet in
 * ShowPanel, which rewires the button and activates the object. A press runs the action and then
 * hides the panel.
 */
#include "app/ui/ErrorPanel.h"

#include "app/ui/ErrorWord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Shared::UI {

void ErrorPanel::ShowPanel(const std::string& title, const std::string& description,
                           std::function<void()> action) {
    if (auto* t = _title.Get())
        t->SetText(title);
    if (auto* d = _desc.Get())
        d->SetText(description);
    if (auto* button = _btn.Get()) {
        // Without this, the actions of earlier showings would run again on the next press.
        button->OnClick.RemoveAllListeners();
        // A weak reference, since the action may destroy the panel, for instance by loading a
        // scene. It is looked up only after the action has run.
        auto self = Engine::RefOf(this);
        button->OnClick.AddListener([self, action = std::move(action)] {
            if (action)
                action();
            if (auto* panel = self.Get())
                panel->Hide();
        });
    }
    GetGameObject().SetActive(true);
}

void ErrorPanel::ShowAppUpdate(std::function<void()> action) {
    ShowPanel(ErrorWord::AppUpdate::Title, ErrorWord::AppUpdate::Desc, std::move(action));
}

void ErrorPanel::ShowMasterDataUpdate(std::function<void()> action) {
    ShowPanel(ErrorWord::MasterDataUpdate::Title, ErrorWord::MasterDataUpdate::Desc, std::move(action));
}

void ErrorPanel::Show(int errorNo, std::function<void()> action) {
    // Only an empty action gets this fallback; a caller's own action replaces the scene load.
    if (!action)
        action = [] {
            if (Engine::Runtime::HasCurrent())
                Engine::Runtime::Current().Scenes().LoadScene(BOOT_SCENE_NAME);
        };
    ShowPanel(ErrorWord::Default::Title, FormatDefaultDesc(errorNo), std::move(action));
}

void ErrorPanel::Hide() {
    GetGameObject().SetActive(false);
}

std::string ErrorPanel::FormatDefaultDesc(int errorNo) {
    std::string text = ErrorWord::Default::Desc;
    const std::string mark = "{0}";
    // Replaces the first mark only, so error 12 ends the text with "Error Code 12". A text without
    // the mark is returned unchanged.
    if (auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), std::to_string(errorNo));
    return text;
}

} // namespace Shared::UI
