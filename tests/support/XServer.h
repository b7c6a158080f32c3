#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define KEL_TEST_LSAN 1
#endif

namespace TestSupport {

// A private X server (Xvfb) for one test, on a display number the server picks itself among the free ones
// (so tests and suites running at once never share one). It is stopped, by its own process id, when this
// object goes; it dies with the test process too and keeps off the test's output, so a crashed test never
// leaves a server behind that holds the test runner's pipe open. Its screen is kept in a file under the
// build folder, so a test can look at the whole desktop.
class XServer {
public:
    explicit XServer(int width = 720, int height = 1280);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when no server could be started (Xvfb missing or failing).
    const std::string& Display() const { return _display; }
    // The whole screen, rows from the top, 8-bit red, green, blue and alpha per pixel; empty when there is
    // no screen to read.
    struct Screen {
        int Width = 0, Height = 0;
        std::vector<std::uint8_t> Rgba;
        const std::uint8_t* At(int x, int y) const {
            return Rgba.data() +
                   (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
        }
    };
    Screen ReadScreen() const;
    // Writes the whole screen as PNG; false when there is no screen to read.
    bool SaveScreenPng(const std::filesystem::path& file) const;

private:
    void Stop();
    pid_t _pid = -1;
    std::string _display;
    std::filesystem::path _screenDir;
};

// The X and D-Bus client libraries SDL loads keep a few allocations for the life of the process (some made
// as events arrive); they are not the engine's, so the leak checker overlooks a window session while this
// lives. The headless tests run the same engine code with the checker on.
struct XClientLeakPause {
    XClientLeakPause() {
#ifdef KEL_TEST_LSAN
        __lsan_disable();
#endif
    }
    ~XClientLeakPause() {
#ifdef KEL_TEST_LSAN
        __lsan_enable();
#endif
    }
    XClientLeakPause(const XClientLeakPause&) = delete;
    XClientLeakPause& operator=(const XClientLeakPause&) = delete;
};

} // namespace TestSupport
