/*
 * Provides sequence helpers as templates: grouping, random choice and best element by key.
 * RandomAt uses KelRandom's shared generator when the caller passes none, so seeding that one
 * affects it. MaxBy and MinBy share the scan in Pick and differ only in the comparison they hand
 * to it. Results hold copies of the elements.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "app/util/KelRandom.h"

struct LinqExt {
    // Consecutive groups of `size` elements (the last may be shorter); size 0 or less yields nothing.
    template <typename Seq> static auto Chunks(const Seq& sequence, int size) {
        using T = typename std::iterator_traits<decltype(std::begin(sequence))>::value_type;
        std::vector<std::vector<T>> groups;
        if (size <= 0)
            return groups;
        // Only the inner loop advances the iterator, so each pass takes at least one element and
        // the loop ends. Five elements with size 2 give groups of 2, 2 and 1.
        for (auto it = std::begin(sequence); it != std::end(sequence);) {
            std::vector<T> group;
            for (int i = 0; i < size && it != std::end(sequence); ++i, ++it)
                group.push_back(*it);
            groups.push_back(std::move(group));
        }
        return groups;
    }
    // A uniformly random element, or nullopt for an empty sequence.
    template <typename Seq> static auto RandomAt(const Seq& sequence, std::mt19937& rng) {
        using T = typename std::iterator_traits<decltype(std::begin(sequence))>::value_type;
        auto count = static_cast<std::size_t>(std::distance(std::begin(sequence), std::end(sequence)));
        // Must come before the distribution is built, as count - 1 would wrap around for 0.
        if (count == 0)
            return std::optional<T>{};
        std::uniform_int_distribution<std::size_t> pick(0, count - 1);
        return std::optional<T>{*std::next(std::begin(sequence), static_cast<std::ptrdiff_t>(pick(rng)))};
    }
    template <typename Seq> static auto RandomAt(const Seq& sequence) {
        return RandomAt(sequence, KelRandom::Engine());
    }
    // The element with the largest (smallest) key; the earliest on equal keys; nullopt when empty.
    template <typename Seq, typename KeyFn> static auto MaxBy(const Seq& sequence, KeyFn key) {
        return Pick(sequence, key, [](const auto& a, const auto& b) { return b < a; });
    }
    template <typename Seq, typename KeyFn> static auto MinBy(const Seq& sequence, KeyFn key) {
        return Pick(sequence, key, [](const auto& a, const auto& b) { return a < b; });
    }

private:
    template <typename Seq, typename KeyFn, typename Better>
    static auto Pick(const Seq& sequence, KeyFn key, Better better) {
        using T = typename std::iterator_traits<decltype(std::begin(sequence))>::value_type;
        std::optional<T> best;
        // Keeping the best key means key runs once per element.
        std::optional<decltype(key(*std::begin(sequence)))> bestKey;
        for (const auto& element : sequence) {
            auto k = key(element);
            // The comparison is strict, so an equal key does not replace the earlier element.
            if (!bestKey || better(k, *bestKey)) {
                best = element;
                bestKey = k;
            }
        }
        return best;
    }
};
