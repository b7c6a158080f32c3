#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Shared {

// Resets every singleton made so far, newest first (tests and a simulated restart). The process exit tears
// them down the same way: a singleton made inside another's constructor, which that one's destructor may
// still use, outlives it. (Left to the statics' own order, the slot made first would go last.)
class SingletonRegistry {
public:
    static void Add(std::function<void()> reset) { Registry().Resets.push_back(std::move(reset)); }
    static void ResetAll() { Registry().RunAll(); }

private:
    struct List {
        std::vector<std::function<void()>> Resets;
        void RunAll() {
            auto resets = std::move(Resets);
            Resets.clear();
            for (auto it = resets.rbegin(); it != resets.rend(); ++it)
                (*it)();
        }
        ~List() { RunAll(); }
    };
    static List& Registry() {
        static List list;
        return list;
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
    // The slot itself is never destroyed (the registry destroys what it holds), so HasInstance stays
    // truthful to the end of the process, in other singletons' destructors too.
    static std::unique_ptr<T>& Slot() {
        static auto* slot = new std::unique_ptr<T>();
        return *slot;
    }
};

} // namespace Shared
