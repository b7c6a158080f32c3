#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool Contains(float px, float py) const {
        return px >= X && px <= X + Width && py >= Y && py <= Y + Height;
    }
    bool operator==(const Rect&) const = default;
};

// Facts and services of the running app: folders, version, pause state, quit, URLs, screen.
class Application {
public:
    std::filesystem::path PersistentDataPath; // writable per-user folder
    std::filesystem::path AssetsPath;         // the shipped assets
    std::string Version = "1.0.0";
    std::string TimeZoneId; // empty: read from the platform
    int TargetFrameRate = 60;
    bool SplashScreenFinished = true;

    // Screen in pixels; the safe area is the part not covered by notches and bars (bottom-left origin).
    int ScreenWidth = 1080;
    int ScreenHeight = 1920;
    float Dpi = 160.0f;
    Rect SafeArea{0, 0, 1080, 1920};
    void SetScreenSize(int width, int height) {
        ScreenWidth = width;
        ScreenHeight = height;
        SafeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    }

    bool IsPaused() const { return _paused; }
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Web (https) and mail (mailto) addresses are recorded and handed to the handler a window build
    // installs (the desktop's browser or mail program); any other scheme, or an address with control
    // characters, is refused and logged. Returns whether the address was taken.
    bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(std::string_view url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    void SetUrlHandler(std::function<void(const std::string&)> handler) { _urlHandler = std::move(handler); }

private:
    friend class Runtime;
    bool _paused = false;
    bool _quitRequested = false;
    std::vector<std::string> _openedUrls;
    std::function<void(const std::string&)> _urlHandler;
};

} // namespace Engine
