/*
 * Collects small independent helpers for text, identifiers, lists, nearest objects, image colour
 * and screen scale. Version checks and the next date line are forwarded to the time utilities.
 * Random text draws on KelRandom's shared generator, so seeding that generator makes the
 * identifiers repeatable. The helpers that reach for the current runtime first test that there is
 * one, and return false or 0 without it.
 */
#include "app/util/KelUtil.h"

#include <charconv>
#include <cmath>

#include "app/settings/GlobalParameter.h"
#include "app/time/KelTimeUtil.h"
#include "app/time/KelUnlockUtil.h"
#include "app/util/KelRandom.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Image.h"

namespace KelUtil {

namespace {

std::string FixedText(float value, int decimals) {
    char buffer[64];
    // std::to_chars ignores the locale, so colour tags get a point as decimal separator on every
    // device.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{})
        return "0";
    return std::string(buffer, result.ptr);
}

std::string RandomHex(int digits) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < digits; ++i)
        out += Hex[KelRandom::Range(0, 16)];
    return out;
}

// Random version-4 GUID digits: the version nibble 4 and the variant bits 10.
std::string GuidDigits() {
    std::string d = RandomHex(32);
    d[12] = '4';
    // The digits 8, 9, a and b are the four whose top two bits are 10.
    d[16] = "89ab"[KelRandom::Range(0, 4)];
    return d;
}

} // namespace

std::string GetTimeStampUrl(std::string_view url) {
    std::string out(url);
    out += url.find('?') != std::string_view::npos ? "&" : "?";
    return out + "t=" + std::to_string(KelTimeUtil::GetNow());
}

bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion) {
    return KelUnlockUtil::IsUnlockTargetAppVer(target, appVersion);
}

bool ParseVer(std::string_view text, int& major, int& minor, int& patch) {
    return KelUnlockUtil::ParseVer(text, major, minor, patch);
}

std::string GetUrlEncodedText(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Reading the bytes as unsigned keeps c >> 4 within 0..15 for non-ASCII text. A multi-byte
    // UTF-8 character becomes one escape per byte, and a space becomes "%20".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

std::string CreateUuid() {
    std::string d = GuidDigits();
    return d.substr(0, 8) + "-" + d.substr(8, 4) + "-" + d.substr(12, 4) + "-" + d.substr(16, 4) + "-" +
           d.substr(20);
}

std::string GenerateUUIDv4() {
    return GuidDigits();
}

std::string GenerateUserID(int length) {
    static constexpr std::string_view Symbols = "abcdefghkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static_assert(Symbols.size() == 54);
    std::string out;
    // Symbols are drawn independently, so they can repeat; a length of 0 or less gives an empty
    // text.
    for (int i = 0; i < length; ++i)
        out += Symbols[static_cast<size_t>(KelRandom::Range(0, static_cast<int>(Symbols.size())))];
    return out;
}

std::vector<std::string> CommaToArrayStr(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // The part after the last comma is added before returning, so there is one part more than
        // there are commas: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

std::optional<std::vector<int>> CommaToArray(std::string_view text) {
    std::vector<int> numbers;
    for (const auto& raw : CommaToArrayStr(text)) {
        std::string_view part(raw);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
            part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t'))
            part.remove_suffix(1);
        // std::from_chars accepts a leading minus but not a plus, so the plus is taken off here.
        if (!part.empty() && part.front() == '+')
            part.remove_prefix(1);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Comparing end with the end of the part rejects trailing characters that from_chars would
        // leave unread. One bad part fails the whole list: "1,2x" and "1,,2" both give nullopt, as
        // do an empty text and a number too large for int.
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size())
            return std::nullopt;
        numbers.push_back(value);
    }
    return numbers;
}

std::string GetArrangeTermStr(std::string_view text) {
    if (text.size() < 3)
        return {};
    // The cut goes by length alone: the last three characters are dropped whatever they are, so
    // the text must end in a two-digit seconds field.
    std::string out(text.substr(0, text.size() - 3));
    for (char& c : out)
        if (c == '-')
            c = '/';
    return out;
}

bool IsContainNum(int n, const std::vector<int>& array) {
    return std::find(array.begin(), array.end(), n) != array.end();
}

bool IsContainStr(std::string_view text, const std::vector<std::string>& array) {
    return std::find(array.begin(), array.end(), text) != array.end();
}

bool IsContainNumbers(const std::vector<int>& a, const std::vector<int>& b) {
    // One shared number is enough; an empty list on either side gives false.
    return std::any_of(a.begin(), a.end(), [&b](int n) { return IsContainNum(n, b); });
}

Engine::Transform* GetNearObject(const std::vector<Engine::Transform*>& list, const Engine::Transform& self,
                                 bool includeSelf) {
    Engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    auto origin = self.Position();
    for (auto* candidate : list) {
        if (!candidate || (!includeSelf && candidate == &self))
            continue;
        auto delta = candidate->Position() - origin;
        float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        // Testing best first lets the first candidate in whatever its distance, so the starting 0
        // in bestDistance is never compared.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

Engine::Transform* GetNearObject(const Engine::Transform& parent, const Engine::Transform& self,
                                 bool includeSelf) {
    return GetNearObject(parent.Children(), self, includeSelf);
}

bool AddColor(Engine::Image& image, const glm::vec4& colour) {
    if (!Engine::Runtime::HasCurrent())
        return false;
    auto* library = Engine::Runtime::Current().FindSystem<Engine::MaterialLibrary>();
    auto material = library ? library->LoadCopy("Materials/AddColor") : nullptr;
    // The image is touched only once the material is in hand, which is what leaves it unchanged on
    // failure.
    if (!material)
        return false;
    material->SetColor("_MainColor", colour);
    image.SetMaterial(std::move(material));
    return true;
}

std::string SetColor(std::string_view text, const glm::vec4& c) {
    std::string colour = "RGBA(" + FixedText(c.r, 3) + ", " + FixedText(c.g, 3) + ", " + FixedText(c.b, 3) +
                         ", " + FixedText(c.a, 3) + ")";
    return "<color=" + colour + ">" + std::string(text) + "</color>";
}

bool SafeEquals(float a, float b, float threshold) {
    // The bound is inclusive, so a threshold of 0 still accepts equal values; NaN on either side
    // gives false.
    return std::fabs(a - b) <= threshold;
}

float GetAspectScale(float width, float height) {
    const auto& reference = GlobalParameter::ScreenSize;
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0)
        return 0.0f;
    // For a relatively narrower screen the result is its aspect ratio divided by the reference
    // one. If the reference were 1920 by 1080, a 1440 by 1080 screen would give 0.75. Wider
    // screens are not scaled up and get 1.
    if (width / height <= reference.x / reference.y)
        return (reference.y * width) / (reference.x * height);
    return 1.0f;
}

float GetAspectScale() {
    if (!Engine::Runtime::HasCurrent())
        return 0.0f;
    const auto& app = Engine::Runtime::Current().App();
    return GetAspectScale(static_cast<float>(app.ScreenWidth), static_cast<float>(app.ScreenHeight));
}

void ShowStopwatch(std::string_view, const std::function<void()>& action) {
    auto started = std::chrono::steady_clock::now();
    // Calling an empty std::function would throw std::bad_function_call.
    if (action)
        action();
    (void)(std::chrono::steady_clock::now() - started);
}

std::string ConvertSecondToTimeString(std::int64_t seconds) {
    auto twoDigits = [](std::int64_t n) {
        std::string digits = std::to_string(n < 0 ? -n : n);
        if (digits.size() < 2)
            digits.insert(0, 2 - digits.size(), '0');
        return (n < 0 ? "-" : "") + digits;
    };
    // Minutes are not carried into hours: 125 gives "02:05" and 6000 gives "100:00".
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::int64_t GetNextDate() {
    return KelTimeUtil::GetNextDateLine();
}

} // namespace KelUtil
