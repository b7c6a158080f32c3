/*
 * Puts formatted logging by level beside break, console and line-drawing calls. A formatted
 * message passes the logger's switch, is built by LogFormat and goes out through the inherited
 * Emit. The drawing, break and console calls go straight to the developer tools and never look at
 * that switch.
 */
#pragma once

#include <exception>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/log/LogForward.h"
#include "engine/core/DevTools.h"

// The engine logger's surface for code that logs through `Debug`. Asserts never stop or log; the drawing,
// break and console calls go to the engine's developer tools.
class Debug : public LogForward {
public:
    static constexpr bool isDebugBuild = false;

    // Emit tests the switch too; testing it here first keeps the arguments from being turned into
    // text while logging is off. Before "::" the name LogFormat means the struct, not the
    // inherited method, because that lookup ignores functions.
    template <typename... Args> static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (IsOn())
            Emit(Engine::LogLevel::Error, LogFormat::Format(format, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(const Engine::Object*, std::string_view format, const Args&... args) {
        LogErrorFormat(format, args...);
    }
    template <typename... Args> static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (IsOn())
            Emit(Engine::LogLevel::Warning, LogFormat::Format(format, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(const Engine::Object*, std::string_view format, const Args&... args) {
        LogWarningFormat(format, args...);
    }
    // Needs no switch test of its own, since what() is passed on as it is and Emit does the test.
    static void LogException(const std::exception& e, const Engine::Object* = nullptr) {
        Emit(Engine::LogLevel::Error, e.what());
    }

    static void Break() { Engine::DevTools::Break(); }
    static void DebugBreak() { Engine::DevTools::Break(); }
    static void ClearDeveloperConsole() { Engine::DevTools::ClearDeveloperConsole(); }

    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& colour = White,
                         float duration = 0.0f, bool depthTest = true) {
        Engine::DevTools::DrawLine(start, end, colour, duration, depthTest);
    }
    // The direction is an offset whose length counts: start (1, 0, 0) with direction (0, 2, 0)
    // ends at (1, 2, 0).
    static void DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& colour = White,
                        float duration = 0.0f, bool depthTest = true) {
        Engine::DevTools::DrawLine(start, start + direction, colour, duration, depthTest);
    }

    // These are functions, not macros, so their arguments are still evaluated at the call.
    template <typename... Args> static void Assert(bool, const Args&...) {}
    template <typename... Args> static void AssertFormat(bool, const Args&...) {}
    template <typename... Args> static void LogAssertion(const Args&...) {}
    template <typename... Args> static void LogAssertionFormat(const Args&...) {}

private:
    static constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
};
