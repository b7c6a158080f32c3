/*
 * Decides from the device's time zone whether the data-protection case applies, and opens the
 * mails and web pages of the consent popups. The two named mailers fetch address, subject and body
 * from WordService and pass them to OpenMailer, where BuildMailLink checks the address, fills the
 * placeholders and encodes the text before the platform gets the link. Web pages pass through
 * IsWebPageUrl in the same way. Both checks look at the text alone and need no instance.
 */
#include "shop_services/consent/GDPRService.h"

#include <algorithm>
#include <cctype>

#include "app/log/KelDebug.h"
#include "app/util/KelUtil.h"
#include "data/model/DBModel.h"
#include "data/service/WordService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/Services.h"
#include "sdk/platform/IPlatform.h"

namespace {
// The search goes on after the inserted text, so a value that contains the token itself is not
// expanded again. `from` must not be empty: an empty string is found at every position and the
// loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// Drops every line that holds `token` (a body whose advertising-id line has no id to show).
std::string DropLinesWith(const std::string& text, const std::string& token) {
    // Lines are copied with their own line breaks, so dropping one takes its break along: "a", "id
    // {idfa}", "b" on three lines becomes "a", "b" on two. When the dropped line is the last one,
    // the break before it stays.
    std::string out;
    size_t start = 0;
    // `start` may equal the size: after a final line break there is one more, empty line to look
    // at, and the missing break then ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.find(token) == std::string::npos) {
            out += line;
            if (end != std::string::npos)
                out += '\n';
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// Compares ASCII ranges directly, so the result does not depend on the locale and the bytes of
// multi-byte UTF-8 characters are refused.
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
} // namespace

GDPRService::GDPRService()
    : _gdprTimeZoneNames{"Europe/Vienna",    "Europe/Brussels",    "Europe/Sofia",      "Europe/Zagreb",
                         "Asia/Famagusta",   "Asia/Nicosia",       "Europe/Prague",     "Europe/Copenhagen",
                         "Europe/Tallinn",   "Europe/Helsinki",    "Europe/Paris",      "Europe/Berlin",
                         "Europe/Athens",    "Europe/Budapest",    "Europe/Dublin",     "Europe/Rome",
                         "Europe/Riga",      "Europe/Vilnius",     "Europe/Luxembourg", "Europe/Malta",
                         "Europe/Amsterdam", "Europe/Warsaw",      "Europe/Lisbon",     "Atlantic/Azores",
                         "Atlantic/Madeira", "Europe/Bucharest",   "Europe/Bratislava", "Europe/Ljubljana",
                         "Europe/Madrid",    "Atlantic/Canary",    "Africa/Ceuta",      "Europe/Stockholm",
                         "Europe/Vaduz",     "Atlantic/Reykjavik", "Europe/Oslo",       "Europe/London",
                         "Europe/Zurich"} {
    // The id is compared as a whole and with case, so a zone under another spelling or an alias
    // missing from the list counts as outside.
    const std::string id = Sdk::Services::Platform().TimeZoneId();
    KelDebug::Log("timeZoneName[" + id + "]");
    _isGDPRTimeZone =
        std::find(_gdprTimeZoneNames.begin(), _gdprTimeZoneNames.end(), id) != _gdprTimeZoneNames.end();
}

const std::vector<std::shared_ptr<Shared::Database::Game::GdprPartnerLinkDTO>>&
GDPRService::GetGDPRPartnerLinks() const {
    return Shared::Database::DBModel::I().Game.GdprPartnerLink.Values();
}

void GDPRService::OpenContactUsMailer() {
    auto& words = WordService::I();
    OpenMailer(words.GetWord("cs_mail_adress"), words.GetWord("cs_mail_subject"),
               words.GetWord("cs_mail_body"));
}

void GDPRService::OpenDeleteAllMyDataMailer() {
    auto& words = WordService::I();
    OpenMailer(words.GetWord("delete_all_my_data_mail_adress"),
               words.GetWord("delete_all_my_data_mail_subject"),
               words.GetWord("delete_all_my_data_mail_body"));
}

bool GDPRService::OpenMailer(const std::string& mailAdress, const std::string& subject,
                             const std::string& body) {
    auto link = BuildMailLink(mailAdress, subject, body);
    if (!link) {
        Engine::Log::Error("consent: the mail address from the master data is not a plain address; no mail "
                           "opened");
        return false;
    }
    Sdk::Services::Platform().OpenUrl(*link);
    // True means that the link was handed to the platform, not that a mail was sent.
    return true;
}

bool GDPRService::IsPlainMailAddress(const std::string& address) {
    auto at = address.find('@');
    // Exactly one "@" may appear, and not in first place. This also guarantees a non-empty local
    // part, which the front() and back() calls below rely on.
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos ||
        address.size() > 254)
        return false;
    const std::string local = address.substr(0, at);
    const std::string domain = address.substr(at + 1);
    for (char c : local)
        if (!IsAlnum(c) && c != '.' && c != '_' && c != '+' && c != '-')
            return false;
    if (local.front() == '.' || local.back() == '.')
        return false;
    // Labels of letters, digits and inner hyphens, at least two of them.
    size_t labels = 0;
    // Walks the domain from dot to dot. "shop.example" gives two labels and passes, "shop" gives
    // one and fails the final count, and "shop..example" stops at the empty label in the middle.
    // An empty domain fails on its first label.
    size_t start = 0;
    while (true) {
        size_t dot = domain.find('.', start);
        std::string label = domain.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (label.empty() || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label)
            if (!IsAlnum(c) && c != '-')
                return false;
        ++labels;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return labels >= 2;
}

bool GDPRService::IsWebPageUrl(const std::string& url) {
    static const std::string Scheme = "https://";
    // Something must follow the scheme; the length check also keeps the loop below from reading
    // past the end of a short text.
    if (url.size() <= Scheme.size())
        return false;
    for (size_t i = 0; i < Scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != Scheme[i])
            return false;
    // Printable, no blanks; a host before any path, query or fragment, and no credentials in it.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '\\')
            return false;
    // The authority ends at the first "/", "?" or "#". An "@" after that point is ordinary path or
    // query text and is allowed, while one before it would make the text in front of it user
    // information and move the real host behind it.
    const size_t hostEnd = url.find_first_of("/?#", Scheme.size());
    const std::string authority =
        url.substr(Scheme.size(), hostEnd == std::string::npos ? std::string::npos : hostEnd - Scheme.size());
    return !authority.empty() && authority.find('@') == std::string::npos;
}

bool GDPRService::OpenWebPage(const std::string& url) {
    if (!IsWebPageUrl(url)) {
        Engine::Log::Error("consent: refused to open a page that is not an https address");
        return false;
    }
    if (!Engine::Runtime::HasCurrent())
        return false;
    return Engine::Runtime::Current().App().OpenURL(url);
}

std::optional<std::string> GDPRService::BuildMailLink(const std::string& mailAdress,
                                                      const std::string& subject, const std::string& body) {
    if (!IsPlainMailAddress(mailAdress))
        return std::nullopt;
    auto& platform = Sdk::Services::Platform();
    // The placeholders are filled before the encoding below, which would otherwise change their
    // braces and hide them. Encoding the filled text also keeps an "&" or a line break in a device
    // value from ending the body early.
    std::string filled = body;
    ReplaceAll(filled, "{os_name}", platform.OsDescription());
    ReplaceAll(filled, "{app_version}", platform.AppVersion());
    ReplaceAll(filled, "{model}", platform.DeviceModel());
    // Read on every call; a device without one still sends its mail, without the id's line.
    auto adid = platform.AdvertisingId();
    if (adid.Ok() && !adid.Id.empty()) {
        ReplaceAll(filled, "{idfa}", adid.Id);
    } else {
        KelDebug::Log("no advertising id for the mail: " + adid.Error);
        filled = DropLinesWith(filled, "{idfa}");
    }
    // The address goes in unencoded, because the check above has limited it to plain characters.
    return "mailto:" + mailAdress + "?subject=" + KelUtil::GetUrlEncodedText(subject) +
           "&body=" + KelUtil::GetUrlEncodedText(filled);
}
