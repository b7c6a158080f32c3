/*
 * Answers device questions from sources tried in a fixed order. Values set in the controls win;
 * otherwise the time zone and app version come from the engine's current runtime, the OS
 * description from the host, and the advertising id from a generated value. Device model and
 * reachability come from the controls alone. OpenUrl and Quit record the request first and reach
 * the engine only while a runtime exists, so both can be observed without one.
 */
#include "sdk/platform/SimulatedPlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Sdk {

namespace {

// The unsigned char parameter matters: tolower is undefined for negative values, which bytes above
// 0x7f can be in a plain char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Hyphens go in before digits 8, 12, 16 and 20, which gives the usual 8-4-4-4-12 grouping. Digit
// 16 keeps two random bits and becomes 8, 9, a or b: a drawn 14 gives 8 + (14 & 3) = 10, written
// as "a".
std::string RandomUuid() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            out += '-';
        int v = hex(rd);
        if (i == 12)
            v = 4; // version 4
        else if (i == 16)
            v = 8 + (v & 3); // variant 1
        out += digits[v];
    }
    return out;
}

} // namespace

std::string SimulatedPlatform::ZoneIdFromPath(const std::string& value) {
    std::string v = value;
    if (!v.empty() && v.front() == ':')
        v.erase(0, 1);
    // The 9 below is the length of "zoneinfo/". A value without that part, such as plain
    // "Europe/Paris", comes back unchanged.
    auto pos = v.find("zoneinfo/");
    if (pos != std::string::npos)
        v = v.substr(pos + 9);
    return v;
}

std::string SimulatedPlatform::SystemTimeZoneId() {
    // An empty TZ counts as unset and falls through to the system files.
    if (const char* tz = std::getenv("TZ"); tz && *tz)
        return ZoneIdFromPath(tz);
    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line) && !line.empty())
        return line;
    std::error_code ec;
    // The error_code overload reports failure without throwing; when /etc/localtime is missing or
    // is not a symlink, the result is the UTC fallback.
    auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) {
        auto id = ZoneIdFromPath(target.string());
        if (!id.empty())
            return id;
    }
    return "UTC";
}

std::string SimulatedPlatform::TimeZoneId() {
    _log.Add("TimeZoneId");
    if (_controls.TimeZoneId)
        return *_controls.TimeZoneId;
    if (Engine::Runtime::HasCurrent() && !Engine::Runtime::Current().App().TimeZoneId.empty())
        return Engine::Runtime::Current().App().TimeZoneId;
    return SystemTimeZoneId();
}

AdvertisingIdResult SimulatedPlatform::AdvertisingId() {
    _log.Add("AdvertisingId");
    // A set error wins even when an id is set too.
    if (!_controls.AdvertisingIdError.empty())
        return {"", _controls.AdvertisingIdError};
    if (_controls.AdvertisingId)
        return {*_controls.AdvertisingId, ""};
    // Generated on first need and then kept, so repeated calls on this object return the same id.
    if (_generatedAdId.empty())
        _generatedAdId = RandomUuid();
    return {_generatedAdId, ""};
}

std::string SimulatedPlatform::OsDescription() {
    _log.Add("OsDescription");
    if (!_controls.OsDescription.empty())
        return _controls.OsDescription;
    utsname info{};
    if (uname(&info) != 0)
        return "Linux";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

std::string SimulatedPlatform::DeviceModel() {
    _log.Add("DeviceModel");
    return _controls.DeviceModel;
}

std::string SimulatedPlatform::AppVersion() {
    _log.Add("AppVersion");
    if (_controls.AppVersion)
        return *_controls.AppVersion;
    if (Engine::Runtime::HasCurrent())
        return Engine::Runtime::Current().App().Version;
    return "";
}

bool SimulatedPlatform::IsOpenableUrl(const std::string& url) {
    auto lower = Lower(url);
    // rfind with position 0 can match only at the start, so each test is a prefix check; using the
    // lowered copy also accepts an upper-case scheme.
    bool scheme =
        lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
    // Control characters could end the address early in a shell or a desktop handler.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return scheme && clean;
}

void SimulatedPlatform::OpenUrl(const std::string& url) {
    // A query may carry ids (the support mail's body holds the advertising id): the log keeps the address
    // only.
    auto query = url.find('?');
    _log.Add("OpenUrl", {query == std::string::npos ? url : url.substr(0, query) + "?..."});
    // Unlike the log entry, this list keeps the full address, query included.
    _urls.push_back(url);
    if (!IsOpenableUrl(url)) {
        Engine::Log::Error("sdk: refused to open an address that is not http, https or mailto");
        return;
    }
    if (Engine::Runtime::HasCurrent())
        Engine::Runtime::Current().App().OpenURL(url);
}

void SimulatedPlatform::Quit() {
    _log.Add("Quit");
    _quit = true;
    if (Engine::Runtime::HasCurrent())
        Engine::Runtime::Current().App().Quit();
}

// Polled by the other stand-ins before each answer, so not logged.
NetworkReachability SimulatedPlatform::InternetReachability() {
    return _controls.Reachability;
}

} // namespace Sdk
