#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Member names of an enum, which C++ cannot list by itself. An enum that is parsed from texts specialises
// this next to its definition:
//   template <> struct EnumNames<ItemType> {
//       static constexpr std::array<std::pair<std::string_view, ItemType>, 2> Members{{{"None",
//       ItemType::None}, ...}};
//   };
template <typename E> struct EnumNames;

template <typename E> class EnumExt {
    static_assert(std::is_enum_v<E>, "EnumExt needs an enum type");

public:
    using Underlying = std::underlying_type_t<E>;

    // Case-sensitive parse of a member name or a decimal number (blanks around it allowed); true only when
    // the result is a defined member.
    static bool TryParse(std::string_view text, E& value) {
        text = Trim(text);
        if (text.empty())
            return false;
        for (const auto& [name, member] : EnumNames<E>::Members) {
            if (name == text) {
                value = member;
                return true;
            }
        }
        auto number = ParseNumber(text);
        if (!number)
            return false;
        for (const auto& [name, member] : EnumNames<E>::Members) {
            if (static_cast<long long>(static_cast<Underlying>(member)) == *number) {
                value = member;
                return true;
            }
        }
        return false;
    }
    // The parsed member, or the enum's 0 value when parsing fails.
    static E TryParse(std::string_view text) {
        E value{};
        return TryParse(text, value) ? value : E{};
    }
    // All members by ascending value.
    static std::vector<E> GetAllValues() {
        std::vector<E> values;
        for (const auto& entry : EnumNames<E>::Members)
            values.push_back(entry.second);
        std::stable_sort(values.begin(), values.end(),
                         [](E a, E b) { return static_cast<Underlying>(a) < static_cast<Underlying>(b); });
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }
    static int GetLength() { return static_cast<int>(GetAllValues().size()); }
    // A member picked uniformly.
    static E Random(std::mt19937& rng) {
        auto values = GetAllValues();
        if (values.empty())
            return E{};
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        return values[pick(rng)];
    }
    // The member's name; empty for a value that names no member.
    static std::string_view Name(E value) {
        for (const auto& [name, member] : EnumNames<E>::Members)
            if (member == value)
                return name;
        return {};
    }

private:
    static std::string_view Trim(std::string_view s) {
        auto blank = [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        };
        while (!s.empty() && blank(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && blank(s.back()))
            s.remove_suffix(1);
        return s;
    }
    static std::optional<long long> ParseNumber(std::string_view s) {
        bool negative = false;
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            negative = s.front() == '-';
            s.remove_prefix(1);
        }
        if (s.empty() || s.size() > 18)
            return std::nullopt;
        long long n = 0;
        for (char c : s) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + (c - '0');
        }
        return negative ? -n : n;
    }
};
