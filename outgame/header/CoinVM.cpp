/*
 * Writes the model's coin count into the label and hands out the add button's clicks and the
 * icon's rect.
 */
#include "outgame/header/CoinVM.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ProjectName::Common {

void CoinVM::Bind() {
    _prop->Count()
        .Subscribe([this](int count) {
            // Looked up on each change, so a missing label is skipped.
            if (auto* text = _countText.Get())
                text->SetText(std::to_string(count));
        })
        .AddTo(this);
}

Engine::Rx::Observable<Engine::Unit> CoinVM::OnClickAdd() const {
    auto* b = _addButton.Get();
    // Without a button the caller still gets a stream object.
    return b ? b->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}

Engine::RectTransform* CoinVM::GetIconRect() const {
    auto* icon = _icon.Get();
    return icon ? icon->GetRectTransform() : nullptr;
}

} // namespace ProjectName::Common
