#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// The schemes a desktop opens for the game: its web pages and its support mail. Others (files, scripts,
// store links of a phone) have no safe or useful meaning here.
constexpr std::string_view OpenableSchemes[] = {"https", "mailto"};

std::string SchemeOf(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos)
        return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}
} // namespace

bool Application::IsOpenableUrl(std::string_view url) {
    // Control characters (a line break, a NUL) could end the address early in the desktop's handler.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return false;
    const std::string scheme = SchemeOf(url);
    if (url.size() <= scheme.size() + 1)
        return false;
    return std::find(std::begin(OpenableSchemes), std::end(OpenableSchemes), scheme) !=
           std::end(OpenableSchemes);
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // The scheme only (an address may carry ids in its query), printable and short.
        std::string scheme = SchemeOf(url).substr(0, 32);
        std::replace_if(
            scheme.begin(), scheme.end(), [](unsigned char c) { return c < 0x20 || c >= 0x7f; }, '?');
        Log::Error("app: refused to open an address with the scheme \"" + scheme +
                   "\" (only https and mailto addresses open)");
        return false;
    }
    _openedUrls.push_back(url);
    if (_urlHandler)
        _urlHandler(url);
    return true;
}

} // namespace Engine
