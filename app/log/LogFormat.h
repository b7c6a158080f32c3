#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/log/LogText.h"

// "{0} of {1}" style formatting: {n} is the n-th argument's text form; "{{" and "}}" are braces; a
// placeholder with no argument is kept as written.
struct LogFormat {
    template <typename... Args> static std::string Format(std::string_view format, const Args&... args) {
        std::vector<std::string> texts{LogText::Of(args)...};
        return Apply(format, texts);
    }
    static std::string Apply(std::string_view format, const std::vector<std::string>& args);
};
