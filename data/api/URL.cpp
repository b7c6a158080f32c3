#include "data/api/URL.h"

#include "app/settings/AppSettings.h"

namespace Shared::API {

std::string URL::CLOUD_FRONT_URL() {
    return AppSettings::I().MasterHostRoot();
}

std::string URL::Format(std::string pattern, const std::string& a0, const std::string& a1,
                        const std::string& a2) {
    const std::string* args[] = {&a0, &a1, &a2};
    for (int i = 0; i < 3; ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = pattern.find(mark); at != std::string::npos;
             at = pattern.find(mark, at + args[i]->size()))
            pattern.replace(at, mark.size(), *args[i]);
    }
    return pattern;
}

} // namespace Shared::API
