#pragma once

#include <functional>
#include <string>

#include "app/mvvm/Singleton.h"

// Where the out-game services' analytics events go. The analytics service sits above this layer, so the app
// root installs a sender that hands each name to it (a design event with its once-per-install copy);
// without a sender nothing is sent.
class OutGameAnalytics : public Shared::Singleton<OutGameAnalytics> {
public:
    using Sender = std::function<void(const std::string& name)>;

    void SetSender(Sender sender) { _sender = std::move(sender); }
    void SendEvent(const std::string& name) const {
        if (_sender)
            _sender(name);
    }

private:
    friend class Shared::Singleton<OutGameAnalytics>;
    OutGameAnalytics() = default;
    Sender _sender;
};
