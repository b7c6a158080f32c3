#pragma once

#include "app/mvvm/Singleton.h"

// Install attribution: connects the SDK and hands it the ad impressions.
class TenjinService : public Shared::Singleton<TenjinService> {
public:
    void Init();

private:
    friend class Shared::Singleton<TenjinService>;
    TenjinService() = default;
};
