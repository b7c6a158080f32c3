#pragma once

#include <functional>
#include <type_traits>

#include "app/settings/GlobalParameter.h"
#include "engine/rx/Observable.h"

namespace Engine {
class Button;
}

// The standard feel of a button press: a re-press guard, then the click sound and a medium vibration.
struct ObservableExtension {
    // Passes an item, then drops every item for DefendChatteringDuringSec seconds after it.
    template <typename T>
    static Engine::Rx::Observable<T> DefendChattering(const Engine::Rx::Observable<T>& source) {
        return source.ThrottleFirst(GlobalParameter::DefendChatteringDuringSec);
    }
    // DefendChattering, then for each passing item the click sound and a medium vibration (each only when
    // its kept manager exists), then the item.
    template <typename T> static Engine::Rx::Observable<T> DoBtn(const Engine::Rx::Observable<T>& source) {
        return DefendChattering(source).Do([](const T&) { PressFeedback(); });
    }
    static Engine::Rx::Observable<Engine::Unit> OnBtnClick(Engine::Button& button);
    // The action runs for each press that DoBtn lets through; tie the result to the caller's life.
    template <typename T>
    static Engine::Rx::Disposable SubscribeAsBtn(const Engine::Rx::Observable<T>& source,
                                                 std::function<void(const T&)> action) {
        return DoBtn(source).Subscribe([action = std::move(action)](const T& value) {
            if (action)
                action(value);
        });
    }
    static Engine::Rx::Disposable SubscribeAsBtn(Engine::Button& button, std::function<void()> action);

    // The click sound and the medium vibration of one accepted press.
    static void PressFeedback();
};
