#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Component;
}

namespace Engine::Rx {

class CompositeDisposable;

// Something that can be ended once: a subscription, a timer, a group of them.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Idempotent; after it returns nothing more is delivered.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

// A copyable handle to a subscription. Dropping the handle does not end the subscription; Dispose does, or
// the owner it was added to. An empty handle counts as disposed.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> impl) : _impl(std::move(impl)) {}

    // A handle that runs `onDispose` once, at the first Dispose.
    static Disposable Create(std::function<void()> onDispose);

    void Dispose() const {
        if (auto impl = _impl) // a copy: the dispose may reassign the field this handle lives in
            impl->Dispose();
    }
    bool IsDisposed() const { return !_impl || _impl->IsDisposed(); }

    // Disposes this when `owner` is destroyed (right after its OnDestroy); at once when the owner is gone
    // or null. Returns this handle.
    Disposable AddTo(Component* owner) const;
    // Hands this to `bag`, which disposes it with itself. Returns this handle.
    Disposable AddTo(CompositeDisposable& bag) const;

private:
    std::shared_ptr<IDisposable> _impl;
};

namespace Detail {
// The shared body of a CompositeDisposable; operators use it for their inner subscriptions.
class DisposableBag final : public IDisposable {
public:
    void Add(Disposable d);
    // Disposes what it holds and stays usable.
    void Clear();
    void Dispose() override;
    bool IsDisposed() const override { return _disposed; }

private:
    void Prune();
    std::vector<Disposable> _items;
    size_t _pruneAt = 16;
    bool _disposed = false;
};
} // namespace Detail

// Owns a group of subscriptions and disposes them together, at the latest when it is destroyed. A handle
// added after Dispose is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() : _bag(std::make_shared<Detail::DisposableBag>()) {}
    ~CompositeDisposable() { _bag->Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable d) { _bag->Add(std::move(d)); }
    // Disposes everything held so far; later adds are kept as usual.
    void Clear() { _bag->Clear(); }
    void Dispose() { _bag->Dispose(); }
    bool IsDisposed() const { return _bag->IsDisposed(); }

private:
    std::shared_ptr<Detail::DisposableBag> _bag;
};

} // namespace Engine::Rx
