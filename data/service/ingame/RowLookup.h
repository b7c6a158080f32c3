/*
 * Scans lists of shared row pointers with a caller's predicate and hands back the same rows, not
 * copies. The predicate gets the dereferenced row, so a list must hold no null pointer.
 */
#pragma once

#include <memory>
#include <vector>

namespace Shared::Service::InGame {

// Linear lookups over a cache, first match wins.
struct RowLookup {
    template <typename T, typename P>
    static std::vector<std::shared_ptr<T>> All(const std::vector<std::shared_ptr<T>>& rows, P match) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& r : rows)
            if (match(*r))
                out.push_back(r);
        return out;
    }
    template <typename T, typename P>
    static std::shared_ptr<T> First(const std::vector<std::shared_ptr<T>>& rows, P match) {
        for (const auto& r : rows)
            if (match(*r))
                return r;
        return nullptr;
    }
};

} // namespace Shared::Service::InGame
