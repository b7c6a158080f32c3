#pragma once

#include <exception>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/log/LogForward.h"

// The engine logger's surface for code that logs through `Debug`. Asserts never stop or log; the drawing,
// break and console calls have no engine counterpart here and do nothing.
class Debug : public LogForward {
public:
    static constexpr bool isDebugBuild = false;

    template <typename... Args> static void LogErrorFormat(std::string_view format, const Args&... args) {
        Engine::Log::Error(LogFormat::Format(format, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(const Engine::Object*, std::string_view format, const Args&... args) {
        Engine::Log::Error(LogFormat::Format(format, args...));
    }
    template <typename... Args> static void LogWarningFormat(std::string_view format, const Args&... args) {
        Engine::Log::Warning(LogFormat::Format(format, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(const Engine::Object*, std::string_view format, const Args&... args) {
        Engine::Log::Warning(LogFormat::Format(format, args...));
    }
    static void LogException(const std::exception& e, const Engine::Object* = nullptr) {
        Engine::Log::Error(e.what());
    }

    static void Break() {}
    static void ClearDeveloperConsole() {}
    static void DebugBreak() {}
    static void DrawLine(const glm::vec3&, const glm::vec3&) {}
    static void DrawLine(const glm::vec3&, const glm::vec3&, const glm::vec4&) {}
    static void DrawLine(const glm::vec3&, const glm::vec3&, const glm::vec4&, float) {}
    static void DrawLine(const glm::vec3&, const glm::vec3&, const glm::vec4&, float, bool) {}
    static void DrawRay(const glm::vec3&, const glm::vec3&) {}
    static void DrawRay(const glm::vec3&, const glm::vec3&, const glm::vec4&) {}
    static void DrawRay(const glm::vec3&, const glm::vec3&, const glm::vec4&, float) {}
    static void DrawRay(const glm::vec3&, const glm::vec3&, const glm::vec4&, float, bool) {}

    template <typename... Args> static void Assert(bool, const Args&...) {}
    template <typename... Args> static void AssertFormat(bool, const Args&...) {}
    template <typename... Args> static void LogAssertion(const Args&...) {}
    template <typename... Args> static void LogAssertionFormat(const Args&...) {}
};
