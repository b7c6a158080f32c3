/*
 * Implements subscription handles that run an action once, and the bag that ends many together. A
 * handle reaches its owner through AddTo: a component's goes to the runtime's RxLifetimeSystem, a
 * bag's into its list. Both disposables here set their flag before running outside code, so nested
 * calls see them as already disposed.
 */
#include "engine/rx/Disposable.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/rx/RxLifetimeSystem.h"

namespace Engine::Rx {

namespace {
class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        if (_disposed)
            return;
        _disposed = true;
        // Moved to a local so that whatever the action captured is released when this call ends,
        // not when the last handle goes.
        auto action = std::move(_action);
        _action = nullptr;
        if (action)
            action();
    }
    bool IsDisposed() const override { return _disposed; }

private:
    std::function<void()> _action;
    bool _disposed = false;
};
} // namespace

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(onDispose)));
}

Disposable Disposable::AddTo(Component* owner) const {
    if (!owner) {
        Log::Error("rx: AddTo with no owner; the subscription is disposed at once");
        Dispose();
        return *this;
    }
    Runtime::Current().GetSystem<RxLifetimeSystem>().Bind(*owner, *this);
    return *this;
}

Disposable Disposable::AddTo(CompositeDisposable& bag) const {
    bag.Add(*this);
    return *this;
}

namespace Detail {

void DisposableBag::Add(Disposable d) {
    if (_disposed) {
        d.Dispose();
        return;
    }
    _items.push_back(std::move(d));
    // Ended handles stay listed until a prune. With 10 of 16 still live the next prune comes at 20
    // items, so its cost stays spread over many adds.
    if (_items.size() >= _pruneAt)
        Prune();
}

void DisposableBag::Prune() {
    std::erase_if(_items, [](const Disposable& x) { return x.IsDisposed(); });
    _pruneAt = std::max<size_t>(16, _items.size() * 2);
}

void DisposableBag::Clear() {
    // Moved out first: a dispose may add to this bag again.
    auto items = std::move(_items);
    _items.clear();
    for (auto& d : items)
        d.Dispose();
}

void DisposableBag::Dispose() {
    if (_disposed)
        return;
    // Set before Clear: a handle added by a running dispose is then ended at once instead of
    // staying in a dead bag.
    _disposed = true;
    Clear();
}

} // namespace Detail

} // namespace Engine::Rx
