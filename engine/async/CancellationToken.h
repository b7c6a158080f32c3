#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Thrown into an awaiting step when its token is cancelled.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "operation cancelled"; }
};

namespace Detail {
struct CancelState {
    bool Cancelled = false;
    bool Notifying = false;
    std::uint64_t NextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> Callbacks;
    void Cancel();
    void Unregister(std::uint64_t id);
};
} // namespace Detail

// Ends a registration when destroyed or disposed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancelState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& o) noexcept { *this = std::move(o); }
    CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
        if (this != &o) {
            Dispose();
            _state = std::move(o._state);
            _id = o._id;
            o._id = 0;
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }
    void Dispose();

private:
    std::weak_ptr<Detail::CancelState> _state;
    std::uint64_t _id = 0;
};

// A read-only view of a cancellation source; copyable, cheap. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancelState> s) : _state(std::move(s)) {}

    static CancellationToken None() { return {}; }
    bool IsCancellationRequested() const { return _state && _state->Cancelled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested())
            throw OperationCanceledException();
    }
    // Runs fn when cancelled (at once when already cancelled). The registration ends with its handle.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> fn) const;

private:
    std::shared_ptr<Detail::CancelState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<Detail::CancelState>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() { _state->Cancel(); }
    bool IsCancellationRequested() const { return _state->Cancelled; }
    // A source cancelled when either this one or the other token is.
    static std::shared_ptr<CancellationTokenSource> CreateLinked(const CancellationToken& a,
                                                                 const CancellationToken& b);

private:
    std::shared_ptr<Detail::CancelState> _state;
    std::vector<CancellationRegistration> _links;
};

} // namespace Engine
