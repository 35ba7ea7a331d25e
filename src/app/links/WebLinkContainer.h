#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The table of the addresses that the app opens. An address is the text of its entry's key in the current language,
/// unless a setting named like that key gives another.
///
///     platform::OpenAddress(WebLinkContainer::BuiltIn().GetPrivacy());
class WebLinkContainer {
public:
    struct LocalizedString {
        std::string id;
        std::string localizationKey;
    };

    explicit WebLinkContainer(std::vector<LocalizedString> items) : localizedItems_(std::move(items)) {}
    static const WebLinkContainer& BuiltIn();

    /// Empty for an unknown id. The maker's pages are "Website", "Instagram" and "Facebook".
    std::string GetLocalizedLink(std::string_view id) const;
    /// `gameId` is an edition's segment.
    std::string GetStorePageLink(std::string_view gameId) const;
    std::string GetPrivacy() const { return GetLocalizedLink("Privacy"); }
    std::string GetTermsOfService() const { return GetLocalizedLink("Terms Of Service"); }
    /// Of this edition's game.
    std::string GetRules() const;
    std::string GetFaq() const { return GetLocalizedLink("Faq"); }
    std::string GetOtherGames() const { return GetLocalizedLink("Other Games"); }

private:
    std::vector<LocalizedString> localizedItems_;
};
