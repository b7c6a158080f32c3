// Fuzz entry of the app's settings file: a damaged file or a member of the wrong kind is reported by name,
// keeps the build values, and never lets a scramble byte outside 0..255 through.
#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "tests/data/fuzz/TextFuzzTarget.h"

namespace TextFuzzTarget {
const char* const Name = "fuzz_app_settings";

std::vector<std::string> Seeds() {
    return {R"({"AdSdkKey": "key-0001", "AdBannerId": "b01", "AdInterstitialId": "a02", "AdRewardId": "c03",
                "AttributionApiKey": "ATTR", "TermsUrl": "https://terms.test/", "PrivacyPolicyUrl": "https://p.test/",
                "MasterHostRoot": "file:///srv/host/", "MasterScrambleByte": 7})",
            R"({"MasterScrambleByte": 256, "TermsUrl": 3})", "{}", "[]", ""};
}
} // namespace TextFuzzTarget

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using TextFuzzTarget::Fail;
    std::string input(reinterpret_cast<const char*>(data), size);
    auto file = TextFuzzTarget::ScratchFolder() / AppSettings::FileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
    auto& settings = AppSettings::I();
    settings.Set(AppSettings::BuildDefaults());
    auto status = settings.LoadOverrides(file);
    if (!status && status.Error().find("settings") == std::string::npos)
        Fail("a refused settings file without a clear reason: " + status.Error(), input);
    const auto& v = settings.Get();
    if (v.MasterScrambleByte < 0 || v.MasterScrambleByte > 255)
        Fail("a scramble byte outside 0..255 was taken", input);
    // A member is either the file's text or the build value, never anything else.
    auto root = nlohmann::json::parse(input, nullptr, false);
    auto defaults = AppSettings::BuildDefaults();
    auto check = [&](const char* name, const std::string& value, const std::string& fallback) {
        bool fromFile = root.is_object() && root.contains(name) && root[name].is_string() &&
                        root[name].get<std::string>() == value;
        if (!fromFile && value != fallback)
            Fail(std::string("member ") + name + " holds neither the file's text nor the build value", input);
    };
    check("AdSdkKey", v.AdSdkKey, defaults.AdSdkKey);
    check("TermsUrl", v.TermsUrl, defaults.TermsUrl);
    check("MasterHostRoot", v.MasterHostRoot, defaults.MasterHostRoot);
    return 0;
}
