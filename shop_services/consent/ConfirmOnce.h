#pragma once

#include <functional>
#include <vector>

#include "app/popup/BasePopup.h"
#include "engine/ui/Button.h"

// The confirm button of a consent popup: the first press hides the popup and runs its actions, once; later
// presses do nothing. The subscription belongs to the popup, so it never outlives the flag and the actions
// it reads.
inline void BindConfirmOnce(BasePopup& popup, Engine::Button& yes, bool& isOk,
                            const std::vector<std::function<void()>>& actions) {
    yes.OnClickAsObservable()
        .Subscribe([&popup, &isOk, &actions](const Engine::Unit&) {
            if (isOk)
                return;
            isOk = true;
            popup.Hide();
            auto run = actions; // an action may change the list
            for (auto& action : run)
                if (action)
                    action();
        })
        .AddTo(&popup);
}
