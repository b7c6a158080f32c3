#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Shared {

// Resets every singleton made so far, newest first (tests and a simulated restart).
class SingletonRegistry {
public:
    static void Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
    static void ResetAll() {
        auto resets = std::move(Resets());
        Resets().clear();
        for (auto it = resets.rbegin(); it != resets.rend(); ++it)
            (*it)();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

// A process-wide instance made by T's parameterless constructor on first use and never replaced during a
// run. Services, the database root and the SQLite helper derive from it. Tests reset it between cases.
template <typename T> class Singleton {
public:
    static T& I() {
        auto& slot = Slot();
        if (!slot) {
            slot.reset(new T());
            SingletonRegistry::Add([] { Slot().reset(); });
        }
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }
    static void ResetForTests() { Slot().reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace Shared
