// Fuzz entry of the device-services settings file of the desktop build: every value of the wrong kind is
// reported and skipped, the rest applies, and nothing crashes.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "sdk/Services.h"
#include "sdk/settings/SimulationSettings.h"
#include "tests/data/fuzz/TextFuzzTarget.h"

namespace TextFuzzTarget {
// The driver and Fail both put this name in front of what they print, so a message tells which
// target it came from.
const char* const Name = "fuzz_sdk_settings";

// The first seed fills each section with mostly well-formed values, though remoteConfigDelay is
// null. The second puts an array where the first has the "ads" object, and a bare number and a
// negative price in the catalogue. The last three are an empty object, a top-level array and an
// empty file.
std::vector<std::string> Seeds() {
    return {R"({
        "ads": {"initNever": false, "initDelay": 0.1, "loadDelay": 0.1, "showDelay": 0.2, "adSeconds": 1,
                "revenue": 0.01, "rewardLabel": "coins", "rewardAmount": 5, "interstitialFill": "Loaded",
                "rewardedFill": "Failed", "failCode": 7, "interstitialOutcome": "Watched",
                "rewardedOutcome": "ClosedEarly"},
        "productAnalytics": {"remoteConfig": {"masterEnv": "stg"}, "remoteConfigDelay": null, "variantId": "v_ctrl"},
        "cloud": {"dependencies": "Available", "fetch": "Throttled", "remote": {"masterEnv": "dev"}, "delay": 1.5},
        "store": {"servicesInit": true, "connect": "Fail", "connectDelay": 0.5, "purchaseDelay": 0.5,
                  "restoreDelay": 0.5, "purchaseOutcome": "Cancelled", "failureReason": "x", "restoreFails": true,
                  "redeliverOwned": true, "listUnknownProducts": false,
                  "catalogue": [{"id": "coins", "price": "2.00", "currency": "EUR", "priceString": "2,00 €",
                                 "title": "Coins", "available": true}],
                  "accountFile": "account.json"},
        "review": {"requestError": "InternalError", "frames": 4},
        "platform": {"timeZoneId": "Europe/Berlin", "network": "Carrier", "deviceModel": "Pixel",
                     "advertisingId": "00000000-0000-0000-0000-000000000000", "advertisingIdError": "x"}
    })",
            R"({"ads": [], "store": {"catalogue": [1, {"price": "-1"}], "accountFile": "../../nowhere"}})",
            "{}", "[]", ""};
}
} // namespace TextFuzzTarget

// Runs once per input in the same process, so whatever one input leaves in the services or the
// scratch folder has to be reset or overwritten before the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using TextFuzzTarget::Fail;
    // Built from pointer and length, so zero bytes inside the input are kept.
    std::string input(reinterpret_cast<const char*>(data), size);
    Engine::Log::SetEnabled(false); // each refused value is logged; the report is checked instead
    const auto& folder = TextFuzzTarget::ScratchFolder();
    auto file = folder / Sdk::SimulationSettings::FileName;
    // The temporary stream closes at the end of this statement, so the whole input is on disk
    // before ApplyFile opens it. Truncating drops the previous, perhaps longer, input.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
    Sdk::Services::Reset();
    auto report = Sdk::SimulationSettings::ApplyFile(file);
    // Even an input of zero bytes leaves a file behind, so a missing file is a failure whatever
    // the content.
    if (!report.FileFound)
        Fail("the settings file was not found", input);
    // Errors are allowed for a mutated input; the rule is only that each one says something.
    for (const auto& e : report.Errors)
        if (e.empty())
            Fail("an empty error line", input);
    Sdk::Services::Reset();
    return 0;
}
