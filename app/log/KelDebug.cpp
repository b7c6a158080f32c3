/*
 * Wraps messages in colour tags, some behind a fixed prefix, and hands them to LogForward at info
 * or error level. The prefixed calls end in the coloured Log overload, whose switch test covers
 * them, though the prefix is joined on before that test.
 */
#include "app/log/KelDebug.h"

#include <algorithm>
#include <cctype>

#include "app/log/LogForward.h"

std::string KelDebug::ColorText(std::string_view message, LogColor colour) {
    std::string name(EnumExt<LogColor>::Name(colour));
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    // Darkblue gives the tag name "darkblue".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "<color=" + name + ">" + std::string(message) + "</color>";
}

// Off means nothing at all, errors included; the tag is not even built.
void KelDebug::Log(std::string_view message) {
    LogForward::Emit(Engine::LogLevel::Info, message);
}
void KelDebug::Log(std::string_view message, LogColor colour) {
    if (LogForward::IsOn())
        LogForward::Emit(Engine::LogLevel::Info, ColorText(message, colour));
}
void KelDebug::LogError(std::string_view message) {
    // Tested before ColorText runs; Emit's own test would come after the string was built.
    if (LogForward::IsOn())
        LogForward::Emit(Engine::LogLevel::Error, ColorText(message, LogColor::Red));
}
void KelDebug::DBLog(std::string_view message) {
    Log(message, LogColor::Maroon);
}
void KelDebug::AdLog(std::string_view message) {
    Log("[AdService] " + std::string(message), LogColor::Olive);
}
void KelDebug::ABLog(std::string_view message) {
    Log("[AssetBundle] " + std::string(message), LogColor::Purple);
}
void KelDebug::ABLog(std::string_view, std::string_view) {}
void KelDebug::LABLog(std::string_view message) {
    Log("[Local AssetBundle] " + std::string(message), LogColor::Olive);
}
