/*
 * Turns JSON text into settings of the simulated services that are active now. ApplyFile reads the
 * file and passes its text to ApplyText, which parses it and runs one Apply function per top-level
 * section. A Section wraps one JSON object: its typed readers write to the caller's variable when
 * the value fits and otherwise leave it alone and add a line to the shared error list. Simple keys
 * thus keep the service's current value when absent, while scripted outcomes are rebuilt from
 * their defaults whenever their section is present. The services must be installed before this
 * runs.
 */
#include "sdk/settings/SimulationSettings.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/review/SimulatedReview.h"
#include "sdk/store/SimulatedStore.h"
#include "sdk/tracking/SimulatedTrackingAuthorization.h"

namespace Sdk {

using nlohmann::json;

namespace {

// Reads typed values of one section, reporting those of the wrong kind.
class Section {
public:
    // Keeps a pointer into root, so root must outlive the section. A missing section is no error
    // and leaves _obj null; one of the wrong kind, such as "ads": 5, adds "ads: expected an
    // object" and then also counts as absent.
    Section(const json& root, std::string name, std::vector<std::string>& errors)
        : _name(std::move(name)), _errors(errors) {
        if (!root.contains(_name))
            return;
        if (root[_name].is_object())
            _obj = &root[_name];
        else
            Error("", "an object");
    }
    // A section over an object already found (an item of a list).
    Section(const json* obj, std::string name, std::vector<std::string>& errors)
        : _name(std::move(name)), _obj(obj), _errors(errors) {}
    // Lets the Apply functions leave early, so scripted defaults stay as they were when the file
    // lacks the section. An empty object is present and does reset them.
    bool Present() const { return _obj != nullptr; }

    // Takes whole numbers as well as fractions, but refuses negative ones: the values read here
    // are mostly delays, and 0 is allowed.
    void Number(const char* key, double& out) {
        if (auto* v = Find(key)) {
            if (v->is_number() && v->get<double>() >= 0)
                out = v->get<double>();
            else
                Error(key, "a number of 0 or more");
        }
    }
    // Judges by the JSON kind, not by the value: 3 is taken, 3.0 is refused because the parser
    // holds it as a floating-point number. Negative numbers pass.
    void Integer(const char* key, int& out) {
        if (auto* v = Find(key)) {
            if (v->is_number_integer())
                out = v->get<int>();
            else
                Error(key, "a whole number");
        }
    }
    void Flag(const char* key, bool& out) {
        if (auto* v = Find(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Error(key, "true or false");
        }
    }
    void Text(const char* key, std::string& out) {
        if (auto* v = Find(key)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                Error(key, "a text");
        }
    }
    // Sets the optional only for a real text. An absent key keeps what it held, and null is
    // reported as a wrong kind, so a file can't clear the value this way.
    void OptionalText(const char* key, std::optional<std::string>& out) {
        std::string value;
        if (Find(key)) {
            // Text does the reporting of a wrong kind; the check after it keeps the empty local
            // from being stored as if the file had given it.
            Text(key, value);
            if (Find(key)->is_string())
                out = value;
        }
    }
    // Replaces the whole map instead of merging into it: keys that the file leaves out are gone
    // afterwards, and an empty object clears the map.
    void TextMap(const char* key, std::map<std::string, std::string>& out) {
        auto* v = Find(key);
        if (!v)
            return;
        if (!v->is_object())
            return Error(key, "an object of texts");
        // Collected aside first, so that one item that is not a text leaves the old map whole
        // instead of half replaced.
        std::map<std::string, std::string> read;
        for (auto& [k, item] : v->items()) {
            if (!item.is_string())
                return Error(key, "an object of texts");
            read[k] = item.get<std::string>();
        }
        out = std::move(read);
    }
    // Maps a text to an enum value through the caller's table. The match is exact, including upper
    // and lower case. A miss or another JSON kind leaves out unchanged and lists the accepted
    // names, as in "store.connect: expected one of Ok, Fail, Never".
    template <typename E>
    void Choice(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        auto* v = Find(key);
        if (!v)
            return;
        if (v->is_string())
            for (auto& [name, value] : names)
                if (v->get<std::string>() == name) {
                    out = value;
                    return;
                }
        std::string allowed;
        for (auto& [name, value] : names)
            allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        Error(key, "one of " + allowed);
    }
    // Returns null both for an absent section and for an absent key, which is why the readers need
    // no check of their own. The contains test must come first: operator[] on a const json object
    // requires that the key exists.
    const json* Find(const char* key) const {
        if (!_obj || !_obj->contains(key))
            return nullptr;
        return &(*_obj)[key];
    }
    // Builds the path of the value from the section's name: key "price" in "store.catalogue[1]"
    // gives "store.catalogue[1].price: expected ...". An empty key means the section itself,
    // without the dot.
    void Error(const std::string& key, const std::string& expected) {
        _errors.push_back(_name + (key.empty() ? "" : "." + key) + ": expected " + expected);
    }

private:
    std::string _name;
    const json* _obj = nullptr;
    // Shared with the report and the other sections, so the lines come out in reading order and
    // ApplyStore can compare the count before and after an item.
    std::vector<std::string>& _errors;
};

// Looks up the active service by the interface that S names and returns null when it is of another
// class. The Apply functions then skip their section without an error.
template <typename S> S* ActiveSimulated() {
    return dynamic_cast<S*>(&Services::Get<typename S::Interface>());
}

// Controls are changed key by key, but the fill and show scripts are replaced as a whole. A
// present section without "rewardedFill" therefore sets that default back to Loaded, whatever an
// earlier call had chosen.
void ApplyAds(Section& s) {
    auto* ads = ActiveSimulated<SimulatedAdMediation>();
    if (!ads || !s.Present())
        return;
    auto& c = ads->Controls();
    s.Number("initDelay", c.InitDelay);
    s.Flag("initNever", c.InitNever);
    s.Number("loadDelay", c.LoadDelay);
    s.Number("showDelay", c.ShowDelay);
    s.Number("adSeconds", c.AdSeconds);
    s.Number("revenue", c.Revenue);
    s.Text("rewardLabel", c.RewardLabel);
    s.Integer("rewardAmount", c.RewardAmount);
    // One code serves both ad kinds and is stored even with a fill that succeeds. With
    // "interstitialFill": "Failed" and "failCode": 7 the interstitial default becomes Failed with
    // 7 and the rewarded one Loaded with 7.
    int failCode = AdErrorCode::NoFill;
    s.Integer("failCode", failCode);
    for (auto [key, queue] : {std::pair{"interstitialFill", &ads->InterstitialFills()},
                              std::pair{"rewardedFill", &ads->RewardedFills()}}) {
        auto fill = AdLoadScript::Result::Loaded;
        s.Choice(key, fill,
                 {{"Loaded", AdLoadScript::Result::Loaded},
                  {"Failed", AdLoadScript::Result::Failed},
                  {"Never", AdLoadScript::Result::Never}});
        // Changes the queue's default script, through the same call the two show queues get below.
        queue->SetDefault(AdLoadScript{fill, failCode});
    }
    InterstitialShowScript inter;
    s.Choice("interstitialOutcome", inter.Result,
             {{"Watched", InterstitialOutcome::Watched},
              {"ClosedEarly", InterstitialOutcome::ClosedEarly},
              {"DisplayFailed", InterstitialOutcome::DisplayFailed},
              {"NeverDisplayed", InterstitialOutcome::NeverDisplayed}});
    ads->InterstitialShows().SetDefault(inter);
    RewardedShowScript rewarded;
    s.Choice("rewardedOutcome", rewarded.Result,
             {{"WatchedToEnd", RewardedOutcome::WatchedToEnd},
              {"ClosedEarly", RewardedOutcome::ClosedEarly},
              {"DisplayFailed", RewardedOutcome::DisplayFailed},
              {"NeverDisplayed", RewardedOutcome::NeverDisplayed}});
    ads->RewardedShows().SetDefault(rewarded);
}

void ApplyProductAnalytics(Section& s) {
    auto* pa = ActiveSimulated<SimulatedProductAnalytics>();
    if (!pa || !s.Present())
        return;
    auto& c = pa->Controls();
    s.TextMap("remoteConfig", c.RemoteConfig);
    // Null has a meaning of its own here, so it is handled before Number, which would refuse it.
    // It empties the optional, while a number fills it.
    if (auto* v = s.Find("remoteConfigDelay")) {
        if (v->is_null())
            c.RemoteConfigDelay.reset();
        else {
            // Number writes to a plain double, so the optional is unwrapped into a local and
            // stored back afterwards.
            double delay = c.RemoteConfigDelay.value_or(0.5);
            s.Number("remoteConfigDelay", delay);
            c.RemoteConfigDelay = delay;
        }
    }
    s.Text("variantId", c.VariantId);
}

void ApplyCloud(Section& s) {
    auto* cloud = ActiveSimulated<SimulatedCloudServices>();
    if (!cloud || !s.Present())
        return;
    auto& c = cloud->Controls();
    s.Choice("dependencies", c.Dependencies,
             {{"Available", DependencyStatus::Available},
              {"UnavailableMissing", DependencyStatus::UnavailableMissing},
              {"UnavailableUpdateRequired", DependencyStatus::UnavailableUpdateRequired},
              {"UnavailableOther", DependencyStatus::UnavailableOther}});
    s.Choice("fetch", c.Fetch,
             {{"Success", FetchStatus::Success},
              {"Failure", FetchStatus::Failure},
              {"Throttled", FetchStatus::Throttled}});
    s.TextMap("remote", c.Remote);
    // One key drives four delays: "delay": 2 sets dependency, fetch, activate and token delay to
    // 2. Number needs a single target, so the value passes through a local.
    double delay = c.FetchDelay;
    s.Number("delay", delay);
    // Without this test a file that omits the key would level the four delays to the fetch delay,
    // even where they had been set apart.
    if (s.Find("delay"))
        c.DependencyDelay = c.FetchDelay = c.ActivateDelay = c.TokenDelay = delay;
}

// Also takes the error list itself, because catalogue items get sections of their own and the
// account file reports a status instead of a wrong kind.
void ApplyStore(Section& s, const std::filesystem::path& baseFolder, std::vector<std::string>& errors) {
    auto* store = ActiveSimulated<SimulatedStore>();
    if (!store || !s.Present())
        return;
    auto& c = store->Controls();
    s.Flag("servicesInit", c.ServicesInitOk);
    s.Choice("connect", c.Connect,
             {{"Ok", ConnectOutcome::Ok}, {"Fail", ConnectOutcome::Fail}, {"Never", ConnectOutcome::Never}});
    s.Number("connectDelay", c.ConnectDelay);
    s.Number("purchaseDelay", c.PurchaseDelay);
    s.Number("restoreDelay", c.RestoreDelay);
    s.Flag("restoreFails", c.RestoreFails);
    s.Flag("redeliverOwned", c.RedeliverOwnedAtConnect);
    s.Flag("listUnknownProducts", c.ListUnknownProducts);

    // Starts from PurchaseScript's own defaults and not from the store's present default, so the
    // outcome and reason don't carry over from an earlier call.
    PurchaseScript script;
    s.Choice("purchaseOutcome", script.Outcome,
             {{"Success", PurchaseOutcome::Success},
              {"Deferred", PurchaseOutcome::Deferred},
              {"Cancelled", PurchaseOutcome::Cancelled},
              {"CancelledButPaid", PurchaseOutcome::CancelledButPaid},
              {"Failed", PurchaseOutcome::Failed}});
    s.Choice("failureReason", script.Reason,
             {{"PurchasingUnavailable", PurchaseFailureReason::PurchasingUnavailable},
              {"ExistingPurchasePending", PurchaseFailureReason::ExistingPurchasePending},
              {"ProductUnavailable", PurchaseFailureReason::ProductUnavailable},
              {"SignatureInvalid", PurchaseFailureReason::SignatureInvalid},
              {"UserCancelled", PurchaseFailureReason::UserCancelled},
              {"PaymentDeclined", PurchaseFailureReason::PaymentDeclined},
              {"DuplicateTransaction", PurchaseFailureReason::DuplicateTransaction},
              {"Unknown", PurchaseFailureReason::Unknown}});
    // Both cancelled outcomes carry the reason UserCancelled, whatever "failureReason" says. This
    // must come after both choices have been read.
    if (script.Outcome == PurchaseOutcome::Cancelled || script.Outcome == PurchaseOutcome::CancelledButPaid)
        script.Reason = PurchaseFailureReason::UserCancelled;
    store->Purchases().SetDefault(script);

    // Two kinds of error are told apart. An item that is no object or lacks a text id refuses the
    // whole list, and the store keeps its catalogue. A bad field drops just that item: of three
    // items with the price "abc" in the second, the first and third are set. An empty list is
    // valid and empties the catalogue.
    if (auto* list = s.Find("catalogue")) {
        std::vector<CatalogueEntry> catalogue;
        bool ok = list->is_array();
        for (std::size_t i = 0; ok && i < list->size(); ++i) {
            auto& item = (*list)[i];
            if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) {
                ok = false;
                break;
            }
            CatalogueEntry e;
            e.StoreId = item["id"].get<std::string>();
            // The error count marks the start of this item: any growth by the end means that one
            // of its fields was refused, and the item is left out.
            const auto before = errors.size();
            Section fields(&item, "store.catalogue[" + std::to_string(i) + "]", errors);
            fields.Text("price", e.Price);
            fields.Text("currency", e.Currency);
            fields.Text("priceString", e.PriceString);
            fields.Text("title", e.Title);
            fields.Flag("available", e.Available);
            // Text has checked the JSON kind; this checks that the text is a decimal. It runs on
            // whatever e.Price holds, also when the key was absent.
            if (!StoreDecimal::Parse(e.Price))
                fields.Error("price", "decimal text such as \"1.99\"");
            if (errors.size() == before)
                catalogue.push_back(std::move(e));
        }
        // Replaces the catalogue in one go, after the loop, so a list refused halfway has changed
        // nothing in the store.
        if (ok)
            store->SetCatalogue(std::move(catalogue));
        else
            s.Error("catalogue", "a list of objects with a text id");
    }

    std::string accountFile;
    s.Text("accountFile", accountFile);
    // An empty or absent name leaves the store's account alone. A relative name is joined to
    // baseFolder; an absolute one replaces it, as operator/ of std::filesystem::path does.
    if (!accountFile.empty()) {
        auto status = store->SetAccountFile(baseFolder / accountFile);
        // A failure is reported, yet the store goes on with this path and the account it has in
        // memory.
        if (!status)
            errors.push_back("store.accountFile: " + status.Error());
    }
}

void ApplyReview(Section& s) {
    auto* review = ActiveSimulated<SimulatedReview>();
    if (!review || !s.Present())
        return;
    auto& c = review->Controls();
    // Pairs each key with the control it sets, so both errors share one table of names.
    const std::pair<const char*, ReviewError*> errors[] = {{"requestError", &c.RequestError},
                                                           {"launchError", &c.LaunchError}};
    for (auto [key, target] : errors)
        s.Choice(key, *target,
                 {{"None", ReviewError::None},
                  {"ServiceUnavailable", ReviewError::ServiceUnavailable},
                  {"InvalidRequest", ReviewError::InvalidRequest},
                  {"InternalError", ReviewError::InternalError}});
    // One key drives both the request and the launch, through a local because Integer writes to a
    // single target.
    int frames = c.RequestFrames;
    s.Integer("frames", frames);
    c.RequestFrames = c.LaunchFrames = frames;
}

// The time zone and the advertising id are optional: a text sets them, and an absent key keeps
// what the platform has, which may be no value.
void ApplyPlatform(Section& s) {
    auto* platform = ActiveSimulated<SimulatedPlatform>();
    if (!platform || !s.Present())
        return;
    auto& c = platform->Controls();
    s.OptionalText("timeZoneId", c.TimeZoneId);
    s.Choice("network", c.Reachability,
             {{"Wifi", NetworkReachability::Wifi},
              {"Carrier", NetworkReachability::Carrier},
              {"None", NetworkReachability::None}});
    s.Text("deviceModel", c.DeviceModel);
    s.OptionalText("advertisingId", c.AdvertisingId);
    s.Text("advertisingIdError", c.AdvertisingIdError);
}

void ApplyTracking(Section& s) {
    auto* tracking = ActiveSimulated<SimulatedTrackingAuthorization>();
    if (!tracking || !s.Present())
        return;
    auto& c = tracking->Controls();
    // Any text: a name the game does not know is how a platform's new status would arrive.
    s.Text("status", c.Status);
    s.Text("answer", c.Answer);
    s.Number("answerDelay", c.AnswerDelay);
    s.Flag("answerNever", c.AnswerNever);
    s.Text("trackingId", c.TrackingId);
    // Number writes to a double while the control is a float, hence the local. An absent key
    // writes the old value back.
    double version = c.OsVersion;
    s.Number("osVersion", version);
    c.OsVersion = static_cast<float>(version);
    s.Flag("settingsPage", c.HasSettingsPage);
}

} // namespace

// A missing file is a normal case: the report comes back with FileFound false and no errors, so
// Ok() is true. A file that exists but can't be read has FileFound true and one error.
SettingsReport SimulationSettings::ApplyFile(const std::filesystem::path& path) {
    // With an error_code exists does not throw; a path that can't be examined then counts as a
    // missing file.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return {};
    auto bytes = Engine::AtomicFile::Read(path);
    if (!bytes) {
        SettingsReport report;
        report.FileFound = true;
        report.Errors.push_back(bytes.Error());
        return report;
    }
    // The file's own folder is the base for the relative account file name, so the result doesn't
    // depend on the working directory.
    auto report = ApplyText(bytes.Value(), path.parent_path());
    report.FileFound = true;
    for (auto& e : report.Errors)
        Engine::Log::Warning("sdk settings " + path.filename().string() + ": " + e);
    return report;
}

// Applies the sections one after another and keeps going after errors, so a report with errors may
// still have changed services. It doesn't log; ApplyFile does that for a file.
SettingsReport SimulationSettings::ApplyText(std::string_view text, const std::filesystem::path& baseFolder) {
    SettingsReport report;
    // The last argument turns exceptions off, so broken JSON gives a discarded value, tested
    // below. root must stay in scope until the last section has been applied, because the sections
    // point into it.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        report.Errors.push_back("the settings are not a JSON object");
        return report;
    }
    auto& errors = report.Errors;
    Section ads(root, "ads", errors);
    ApplyAds(ads);
    Section analytics(root, "productAnalytics", errors);
    ApplyProductAnalytics(analytics);
    Section cloud(root, "cloud", errors);
    ApplyCloud(cloud);
    Section store(root, "store", errors);
    ApplyStore(store, baseFolder, errors);
    Section review(root, "review", errors);
    ApplyReview(review);
    Section platform(root, "platform", errors);
    ApplyPlatform(platform);
    Section tracking(root, "tracking", errors);
    ApplyTracking(tracking);
    return report;
}

} // namespace Sdk
