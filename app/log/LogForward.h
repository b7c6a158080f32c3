#pragma once

#include <string_view>

#include "app/log/LogFormat.h"
#include "app/log/LogText.h"
#include "engine/core/Log.h"

namespace Engine {
class Object;
}

// The by-level forwarding the logging wrappers share: any value's text form to the engine's logger; the
// context object is accepted and not used.
class LogForward {
public:
    template <typename T> static void Log(const T& message, const Engine::Object* = nullptr) {
        Engine::Log::Info(LogText::Of(message));
    }
    template <typename T> static void LogError(const T& message, const Engine::Object* = nullptr) {
        Engine::Log::Error(LogText::Of(message));
    }
    template <typename T> static void LogWarning(const T& message, const Engine::Object* = nullptr) {
        Engine::Log::Warning(LogText::Of(message));
    }
    template <typename... Args> static void LogFormat(std::string_view format, const Args&... args) {
        Engine::Log::Info(LogFormat::Format(format, args...));
    }
    template <typename... Args>
    static void LogFormat(const Engine::Object*, std::string_view format, const Args&... args) {
        Engine::Log::Info(LogFormat::Format(format, args...));
    }
};
