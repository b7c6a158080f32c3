/*
 * Filters each message and hands it to the installed sink, or to standard error if there is none.
 * The settings sit in a function-local static built on first use, so logging works even during
 * static initialisation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

namespace {
struct LogState {
    bool Enabled = true;
    Log::Sink Sink;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (!s.Enabled && level != LogLevel::Error)
        return;
    if (s.Sink) {
        s.Sink(level, message);
        return;
    }
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) {
    State().Enabled = enabled;
}
bool Log::Enabled() {
    return State().Enabled;
}
void Log::SetSink(Sink sink) {
    State().Sink = std::move(sink);
}
void Log::Reset() {
    State() = LogState{};
}

} // namespace Engine
