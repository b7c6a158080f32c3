/*
 * Holds the feedback step that DoBtn runs for each accepted press, and the overloads that take a
 * button instead of a stream.
 */
#include "app/button/ObservableExtension.h"

#include "app/sound/KelAudioManager.h"
#include "app/vibration/KelVibrateManager.h"
#include "engine/ui/Button.h"

void ObservableExtension::PressFeedback() {
    if (auto* audio = KelAudioManager::I())
        audio->PlayDefaultButtonSE();
    if (auto* vibrate = KelVibrateManager::I())
        vibrate->PlayVibrate(VibrateType::Medium);
}

Engine::Rx::Observable<Engine::Unit> ObservableExtension::OnBtnClick(Engine::Button& button) {
    return DoBtn(button.OnClickAsObservable());
}

Engine::Rx::Disposable ObservableExtension::SubscribeAsBtn(Engine::Button& button,
                                                           std::function<void()> action) {
    // Feedback sits upstream of this subscriber, so it comes before the action and happens even
    // when the action is empty.
    return OnBtnClick(button).Subscribe([action = std::move(action)](const Engine::Unit&) {
        if (action)
            action();
    });
}
