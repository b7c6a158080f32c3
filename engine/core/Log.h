#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's logger. The game switches it off at start and logs through its own wrappers; errors from the
// engine's safety checks are always written.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    // Engine logging on or off (errors always pass).
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Replaces the output (tests capture lines); nullptr restores standard error.
    static void SetSink(Sink sink);
    static void Reset();
};

} // namespace Engine
