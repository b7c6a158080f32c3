/*
 * Switches the overlay object and reads its active flag back; a lost overlay counts as hidden.
 */
#include "app/ui/Loading.h"

#include "engine/core/GameObject.h"

namespace Shared::UI {

bool Loading::IsShow() const {
    auto* overlay = _loading.Get();
    return overlay && overlay->ActiveSelf();
}

void Loading::SetShown(bool shown) {
    if (auto* overlay = _loading.Get())
        overlay->SetActive(shown);
}

} // namespace Shared::UI
