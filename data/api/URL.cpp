#include "data/api/URL.h"

#include "app/settings/AppSettings.h"

namespace Shared::API {

std::string URL::CLOUD_FRONT_URL() {
    return AppSettings::I().MasterHostRoot();
}

std::string URL::Format(std::string pattern, const std::string& a0, const std::string& a1,
                        const std::string& a2) {
    // One pass over the pattern: an argument's own text is never searched for further marks.
    const std::string* args[] = {&a0, &a1, &a2};
    std::string out;
    out.reserve(pattern.size() + a0.size() + a1.size() + a2.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '2') {
            out += *args[pattern[i + 1] - '0'];
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace Shared::API
