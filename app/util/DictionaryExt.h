#pragma once

#include <stdexcept>
#include <utility>

struct DictionaryExt {
    // The value under key, or the type's default when absent.
    template <typename Map, typename Key>
    static typename Map::mapped_type GetOrDefault(const Map& map, const Key& key) {
        auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }
    // Adds each pair in order; a key already present is an error (std::invalid_argument), and the pairs
    // before it stay added.
    template <typename Map, typename Pairs> static void AddRange(Map& map, const Pairs& pairs) {
        for (const auto& pair : pairs) {
            if (!map.emplace(pair.first, pair.second).second)
                throw std::invalid_argument("DictionaryExt::AddRange: key already present");
        }
    }
};
