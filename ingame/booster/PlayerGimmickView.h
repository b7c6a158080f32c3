#pragma once

#include "engine/core/Component.h"
#include "ingame/messages/BoosterType.h"

namespace ProjectName::InGame {

// A booster's own view on a board piece (shown while the booster acts on it).
class PlayerGimmickView : public Engine::Component {
public:
    virtual BoosterType GimmickType() const = 0;
};

} // namespace ProjectName::InGame
