#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "outgame/roulette/RouletteView.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kel::Roulette {

// The roulette with its reward button (the coins times the multiplier under the arrow) and its close button
// ("${0} is enough": the plain coins).
class RoulettePanel : public Engine::Component {
public:
    static inline const std::string CloseText = "${0} is enough";
    static inline const std::string NextStageText = "Tap to Next Stage";

    Engine::WeakRef<RouletteView> _roulette;
    Engine::WeakRef<Engine::Button> _rewardBtn;
    Engine::WeakRef<Engine::Text> _rewardBtnText;
    Engine::WeakRef<Engine::Button> _closeBtn;
    Engine::WeakRef<Engine::Text> _closeBtnText;
    int _coinCount = 0;

    Engine::Rx::Observable<Engine::Unit> OnClickCloseBtn() const { return _onClickCloseBtn.AsObservable(); }
    Engine::Rx::Observable<Engine::Unit> OnClickRouletteRewardBtn() const;

    // Stores the coins, labels the close button, builds the wheel and sets it swinging, then SetEvent.
    void Init(int coinCount);
    // Stops the arrow; the reward button shows the coins won and the close button the way on. The multiplier.
    int StopRoulette();
    // OnClickCloseBtn fires `seconds` later (once), unless the panel goes first.
    void StartAutoClose(float seconds);
    void SetEvent();

private:
    void SetRewardText(const std::string& text);
    Engine::Rx::Subject<Engine::Unit> _onClickCloseBtn;
    Engine::Rx::Disposable _autoClose;
};

// "{0}" of a pattern replaced by the number.
std::string FormatNumber(const std::string& pattern, long long value);

} // namespace Kel::Roulette
