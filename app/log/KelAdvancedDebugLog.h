#pragma once

#include <string_view>

#include "app/log/LogForward.h"

// Plain forwarding to the engine's logger by level.
class KelAdvancedDebugLog : public LogForward {
public:
    static void DBLog(std::string_view message) { Emit(Engine::LogLevel::Info, message); }
    static void AdLog(std::string_view message) { Emit(Engine::LogLevel::Info, message); }
};
