#pragma once

#include <type_traits>

namespace Engine::Detail {

// g++ 12 destroys a closure or aggregate temporary that appears inside a co_await expression twice. A
// predicate handed to a wait as a temporary must therefore have a trivial destructor (capture pointers,
// references or plain values); anything else is built into a named std::function (or a named wait) first.
template <typename F> constexpr void CheckAwaitTemporary() {
    if constexpr (!std::is_lvalue_reference_v<F>) {
        static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "a lambda capturing values with destructors must not be a temporary inside co_await "
                      "(g++ 12 destroys it twice): put it in a named std::function first");
    }
}

} // namespace Engine::Detail
