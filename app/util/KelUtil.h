#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/vec4.hpp>

#include "app/util/EnumExt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
class Image;
}

// Shared helpers. A namespace rather than a class so that the touch helpers of the input folder can add to
// it.
namespace KelUtil {

// url + ("&" when it holds "?", else "?") + "t=" + the game clock's seconds.
std::string GetTimeStampUrl(std::string_view url);
// The minimum-version rule of KelUnlockUtil.
bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion);
bool ParseVer(std::string_view text, int& major, int& minor, int& patch);

// Percent-encoding of every byte but the RFC 3986 unreserved characters.
std::string GetUrlEncodedText(std::string_view text);
// Random GUIDs: 36 characters with hyphens, or 32 hex digits without.
std::string CreateUuid();
std::string GenerateUUIDv4();
// `length` symbols from a 54-symbol alphabet without look-alikes (no i, j, l, o, I, O, 0, 1).
std::string GenerateUserID(int length);

// Splits on "," and parses each part as a decimal integer; nullopt when a part is not one.
std::optional<std::vector<int>> CommaToArray(std::string_view text);
std::vector<std::string> CommaToArrayStr(std::string_view text);
// "-" to "/" and the seconds dropped: "2024-1-5 7:03:09" -> "2024/1/5 7:03" (a text under 3 characters ->
// "").
std::string GetArrangeTermStr(std::string_view text);

bool IsContainNum(int n, const std::vector<int>& array);
bool IsContainStr(std::string_view text, const std::vector<std::string>& array);
bool IsContainNumbers(const std::vector<int>& a, const std::vector<int>& b);
template <typename E> bool IsContainEnum(std::string_view name) {
    for (const auto& entry : EnumNames<E>::Members)
        if (entry.first == name)
            return true;
    return false;
}
// Every element of every array in order, duplicates dropped (first kept).
template <typename T> std::vector<T> GetUnionList(const std::vector<std::vector<T>>& arrays) {
    std::vector<T> result;
    for (const auto& array : arrays)
        for (const auto& item : array)
            if (std::find(result.begin(), result.end(), item) == result.end())
                result.push_back(item);
    return result;
}

// The parent's direct child (or the list's object) nearest to self; self is skipped unless includeSelf; the
// earlier wins a tie; null when there is none.
Engine::Transform* GetNearObject(const Engine::Transform& parent, const Engine::Transform& self,
                                 bool includeSelf);
Engine::Transform* GetNearObject(const std::vector<Engine::Transform*>& list, const Engine::Transform& self,
                                 bool includeSelf);

// A deep copy: value types copy deeply in C++.
template <typename T> T CloneDeep(const T& value) {
    return T(value);
}

// Gives the image its own copy of the "Materials/AddColor" material with "_MainColor" set to the colour.
// False, and the image left as it was, when that material is not registered.
bool AddColor(Engine::Image& image, const glm::vec4& colour);
// Rich-text colour tag "<color=RGBA(r, g, b, a)>text</color>", components with three decimals.
std::string SetColor(std::string_view text, const glm::vec4& colour);
bool SafeEquals(float a, float b, float threshold);
// Scale for screens narrower than the reference screen; 0 when a dimension is not positive.
float GetAspectScale();
float GetAspectScale(float screenWidth, float screenHeight);
// Runs the action between starting and stopping a stopwatch (nothing is reported).
void ShowStopwatch(std::string_view tag, const std::function<void()>& action);
// "mm:ss" with at least two digits each (3600 -> "60:00").
std::string ConvertSecondToTimeString(std::int64_t seconds);

template <typename T> T* GetComponentAlways(Engine::GameObject& object) {
    if (auto* existing = object.GetComponent<T>())
        return existing;
    return object.AddComponent<T>();
}

// Clock seconds of the next 04:00: today's while the local hour is 3 or less, else tomorrow's.
std::int64_t GetNextDate();

} // namespace KelUtil
