#pragma once

#include <memory>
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
    // Opens "mailto:" with the placeholders of the body filled and subject and body percent-encoded.
    void OpenMailer(const std::string& mailAdress, const std::string& subject, const std::string& body);
    // The mail link OpenMailer opens.
    static std::string BuildMailLink(const std::string& mailAdress, const std::string& subject,
                                     const std::string& body);
    const std::vector<std::string>& TimeZoneNames() const { return _gdprTimeZoneNames; }

private:
    friend class Shared::Singleton<GDPRService>;
    GDPRService();
    std::vector<std::string> _gdprTimeZoneNames;
    bool _isGDPRTimeZone = false;
};
