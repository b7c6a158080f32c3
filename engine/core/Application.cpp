#include "engine/core/Application.h"

namespace Engine {

void Application::OpenURL(const std::string& url) {
    _openedUrls.push_back(url);
    if (_urlHandler)
        _urlHandler(url);
}

} // namespace Engine
