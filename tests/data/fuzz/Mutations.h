#pragma once

// Mutations shared by the fuzz drivers: edits of raw bytes, and values of every JSON kind (and of the
// awkward sizes) to put where a file expects something else.
#include <cstdint>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace FuzzMutations {

using nlohmann::json;

inline void MutateBytes(std::string& s, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; };
    int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        switch (pick(6)) {
        case 0:
            if (!s.empty())
                s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
            break;
        case 1:
            if (!s.empty())
                s[pick(s.size())] = static_cast<char>(pick(256));
            break;
        case 2:
            s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), static_cast<char>(pick(256)));
            break;
        case 3:
            if (!s.empty())
                s.erase(pick(s.size()), 1 + pick(8));
            break;
        case 4:
            s.resize(pick(s.size() + 1));
            break;
        case 5:
            if (!s.empty()) {
                size_t at = pick(s.size()), len = 1 + pick(32);
                s.insert(pick(s.size() + 1), s.substr(at, len));
            }
            break;
        }
    }
}

inline json RandomValue(std::mt19937_64& rng) {
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
    case 0:
        return nullptr;
    case 1:
        return true;
    case 2:
        return static_cast<std::int64_t>(rng());
    case 3:
        return -1;
    case 4:
        return 2147483648.0;
    case 5:
        return 0.5;
    case 6:
        return "text";
    case 7:
        return json::array({1, "x"});
    case 8:
        return json::object({{"a", 1}});
    default:
        return "12";
    }
}

// Replaces, removes or copies one node somewhere in the document, or swaps a value for an extreme one.
inline void MutateJson(json& doc, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; };
    json* node = &doc;
    json* parent = nullptr;
    std::string key;
    size_t index = 0;
    while ((node->is_object() || node->is_array()) && !node->empty() && pick(4) != 0) {
        parent = node;
        if (node->is_object()) {
            auto it = node->begin();
            std::advance(it, static_cast<long>(pick(node->size())));
            key = it.key();
            node = &*it;
        } else {
            index = pick(node->size());
            node = &(*node)[index];
        }
    }
    switch (pick(6)) {
    case 0:
    case 1:
        *node = RandomValue(rng);
        break;
    case 2:
        if (parent && parent->is_object())
            parent->erase(key);
        else if (parent)
            parent->erase(index);
        break;
    case 3:
        if (parent && parent->is_object())
            (*parent)[key + std::to_string(pick(3))] = *node;
        else if (parent)
            parent->push_back(*node);
        break;
    case 4: {
        static const json extremes[] = {json(1e308),
                                        json(-1e308),
                                        json(std::int64_t{-9223372036854775807LL - 1}),
                                        json(std::uint64_t{18446744073709551615ULL}),
                                        json(std::string(5000, 'x')),
                                        json("../../x"),
                                        json(std::string("\0a", 2)),
                                        json(-0.0),
                                        json(2147483647),
                                        json(-2147483648LL)};
        *node = extremes[pick(std::size(extremes))];
        break;
    }
    case 5: {
        json deep = json::array();
        json* at = &deep;
        for (size_t d = 0, n = 1 + pick(64); d < n; ++d) {
            at->push_back(json::array());
            at = &at->back();
        }
        *node = deep;
        break;
    }
    }
}

} // namespace FuzzMutations
