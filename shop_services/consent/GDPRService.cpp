#include "shop_services/consent/GDPRService.h"

#include <algorithm>
#include <stdexcept>

#include "app/log/KelDebug.h"
#include "app/util/KelUtil.h"
#include "data/model/DBModel.h"
#include "data/service/WordService.h"
#include "sdk/Services.h"
#include "sdk/platform/IPlatform.h"

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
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

void GDPRService::OpenMailer(const std::string& mailAdress, const std::string& subject,
                             const std::string& body) {
    Sdk::Services::Platform().OpenUrl(BuildMailLink(mailAdress, subject, body));
}

std::string GDPRService::BuildMailLink(const std::string& mailAdress, const std::string& subject,
                                       const std::string& body) {
    auto& platform = Sdk::Services::Platform();
    std::string filled = body;
    ReplaceAll(filled, "{os_name}", platform.OsDescription());
    ReplaceAll(filled, "{app_version}", platform.AppVersion());
    ReplaceAll(filled, "{model}", platform.DeviceModel());
    // Read on every call: a device without an advertising id opens no mail.
    auto adid = platform.AdvertisingId();
    if (!adid.Ok())
        throw std::runtime_error("no advertising id: " + adid.Error);
    ReplaceAll(filled, "{idfa}", adid.Id);
    return "mailto:" + mailAdress + "?subject=" + KelUtil::GetUrlEncodedText(subject) +
           "&body=" + KelUtil::GetUrlEncodedText(filled);
}
