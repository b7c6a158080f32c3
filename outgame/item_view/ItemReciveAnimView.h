#pragma once

#include <vector>

#include "engine/core/Component.h"

class ItemData;

// The full home scene's listener of granted rewards; it shows nothing.
class ItemReciveAnimView : public Engine::Component {
public:
    // Listens to ItemApplyMessage for this component's life.
    void Init();
    void Play(const std::vector<ItemData>& rewards);
};
