#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "sdk/screens/IAdScreen.h"

namespace Sdk {

// The full-screen ad of a desktop run: a "simulated ad" page over the whole game with a countdown of the
// ad's seconds, a close button, and for a rewarded ad the reward it pays once it has played. A tap on the
// page is an ad click. Made under a canvas of its own that outlives scene loads, destroyed by Hide.
class SimulatedAdScreen final : public IAdScreen {
public:
    static constexpr int SortingOrder = 30000;
    static constexpr const char* RootName = "SimulatedAdScreen";

    ~SimulatedAdScreen() override;

    void Show(const AdScreenRequest& request, AdScreenCallbacks callbacks) override;
    void MarkRewardEarned() override;
    void Hide() override;

    bool IsShown() const { return static_cast<bool>(_root); }
    Engine::GameObject* Root() const { return _root.Get(); }

private:
    Engine::WeakRef<Engine::GameObject> _root;
    Engine::WeakRef<Engine::Text> _status;
    std::string _rewardText;
};

} // namespace Sdk
