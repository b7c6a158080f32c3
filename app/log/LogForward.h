#pragma once

#include <string_view>

#include "app/log/LogFormat.h"
#include "app/log/LogText.h"
#include "engine/core/Log.h"

namespace Engine {
class Object;
}

// The by-level forwarding the logging wrappers share: any value's text form to the engine's logger; the
// context object is accepted and not used. While the logger is switched off the wrappers write nothing at
// all, errors included, and do not even build the text.
class LogForward {
public:
    static bool IsOn() { return Engine::Log::Enabled(); }
    static void Emit(Engine::LogLevel level, std::string_view text) {
        if (IsOn())
            Engine::Log::Write(level, text);
    }

    template <typename T> static void Log(const T& message, const Engine::Object* = nullptr) {
        if (IsOn())
            Emit(Engine::LogLevel::Info, LogText::Of(message));
    }
    template <typename T> static void LogError(const T& message, const Engine::Object* = nullptr) {
        if (IsOn())
            Emit(Engine::LogLevel::Error, LogText::Of(message));
    }
    template <typename T> static void LogWarning(const T& message, const Engine::Object* = nullptr) {
        if (IsOn())
            Emit(Engine::LogLevel::Warning, LogText::Of(message));
    }
    template <typename... Args> static void LogFormat(std::string_view format, const Args&... args) {
        if (IsOn())
            Emit(Engine::LogLevel::Info, LogFormat::Format(format, args...));
    }
    template <typename... Args>
    static void LogFormat(const Engine::Object*, std::string_view format, const Args&... args) {
        if (IsOn())
            Emit(Engine::LogLevel::Info, LogFormat::Format(format, args...));
    }
};
