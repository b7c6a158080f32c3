#pragma once

#include <exception>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// Text form of anything a log call is given, in the classic locale whatever the process locale is.
struct LogText {
    template <typename T> static std::string Of(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << value;
            return out.str();
        }
    }
    static std::string Of(const std::exception& e) { return e.what(); }
};
