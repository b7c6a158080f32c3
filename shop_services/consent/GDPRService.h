#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mvvm/Singleton.h"

namespace Shared::Database::Game {
struct GdprPartnerLinkDTO;
}

// Whether the device sits in a European data-protection time zone (decided once, at first use), the partner
// links of the data-sharing popup and its mails.
class GDPRService : public Shared::Singleton<GDPRService> {
public:
    bool IsGDPRTimeZone() const { return _isGDPRTimeZone; }
    const std::vector<std::shared_ptr<Shared::Database::Game::GdprPartnerLinkDTO>>&
    GetGDPRPartnerLinks() const;
    void OpenContactUsMailer();
    void OpenDeleteAllMyDataMailer();
    // Opens "mailto:" with the placeholders of the body filled and subject and body percent-encoded. An
    // address that is not a plain mail address opens nothing (logged); returns whether a mail was opened.
    bool OpenMailer(const std::string& mailAdress, const std::string& subject, const std::string& body);
    // The mail link OpenMailer opens, or none for an address that is not plain. Without an advertising id
    // the body's lines that would carry it are left out.
    static std::optional<std::string> BuildMailLink(const std::string& mailAdress, const std::string& subject,
                                                    const std::string& body);
    // Opens a partner's or our own page: only an https address with a host; others are refused and logged.
    static bool OpenWebPage(const std::string& url);
    // "name@host.domain" of letters, digits and ".", "_", "+", "-" only: nothing a mail link could read as
    // a header, a second address or a query.
    static bool IsPlainMailAddress(const std::string& address);
    static bool IsWebPageUrl(const std::string& url);
    const std::vector<std::string>& TimeZoneNames() const { return _gdprTimeZoneNames; }

private:
    friend class Shared::Singleton<GDPRService>;
    GDPRService();
    std::vector<std::string> _gdprTimeZoneNames;
    bool _isGDPRTimeZone = false;
};
