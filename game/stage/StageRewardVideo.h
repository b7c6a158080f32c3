#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ProjectName::InGame {

// The stage's rewarded videos (revive, clear bonus, booster purchase). A request ends exactly once: with
// the reward (onSuccess) or without it (onFailed: no video ready, display failure, closed early, or no
// answer within TimeoutSeconds). The request belongs to this component, so nothing of it runs after the
// stage scene has gone. One request at a time; a second while one runs fails at once.
class StageRewardVideo : public Engine::Component {
public:
    double TimeoutSeconds = 90.0;

    void Show(std::function<void()> onSuccess, std::function<void()> onFailed = {},
              std::function<void()> onWillShow = {});
    bool IsShowing() const { return _pending; }

    // The stage scene's component, or null outside the stage.
    static StageRewardVideo* Current();

protected:
    void Awake() override;

private:
    void Finish(bool rewarded);

    bool _pending = false;
    bool _rewarded = false;
    std::function<void()> _onSuccess;
    std::function<void()> _onFailed;
    Engine::Tween _timeout;
};

} // namespace ProjectName::InGame
