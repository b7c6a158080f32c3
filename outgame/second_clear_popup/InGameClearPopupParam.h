#pragma once

#include "app/anim/TweenParam.h"

namespace Vorn::InGame {

// The second clear popup's timing, set on its template.
struct InGameClearPopupParam {
    float TitleStartDelay = 0.3f;
    ProjectName::Common::TweenParam Title;
    ProjectName::Common::TweenParam ClearReward;
    ProjectName::Common::TweenParam Btn;
    float ClearSEDelay = 0.3f;
};

} // namespace Vorn::InGame
