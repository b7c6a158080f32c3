#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

// Outcome of a storage call: ok, or an error text meant for the caller (never the stored value itself).
class StoreStatus {
public:
    static StoreStatus Success() { return StoreStatus{}; }
    static StoreStatus Failure(std::string error) { return StoreStatus{std::move(error)}; }

    bool Ok() const { return _error.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }

private:
    StoreStatus() = default;
    explicit StoreStatus(std::string error) : _error(error.empty() ? "storage error" : std::move(error)) {}
    std::string _error;
};

// A value read from storage, or the reason there is none.
template <typename T> class StoreResult {
public:
    static StoreResult Success(T value) {
        StoreResult r;
        r._value = std::move(value);
        return r;
    }
    static StoreResult Failure(std::string error) {
        StoreResult r;
        r._error = error.empty() ? "storage error" : std::move(error);
        return r;
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only when Ok().
    const T& Value() const { return *_value; }
    T ValueOr(T fallback) const { return _value ? *_value : std::move(fallback); }
    const std::string& Error() const { return _error; }

private:
    StoreResult() = default;
    std::optional<T> _value;
    std::string _error;
};

} // namespace Engine
