/*
 * Logs by level through the methods inherited from LogForward and adds exceptions, whose what()
 * text goes out at error level.
 */
#pragma once

#include <exception>
#include <string_view>

#include "app/log/LogForward.h"

// Plain forwarding by level; asserts do nothing.
class DebugLog : public LogForward {
public:
    static void LogException(const std::exception& e) { Emit(Engine::LogLevel::Error, e.what()); }
    static void Assert(bool, const Engine::Object*) {}
    static void Assert(bool, std::string_view) {}
    template <typename T> static void Assert(bool, const T&) {}
};
