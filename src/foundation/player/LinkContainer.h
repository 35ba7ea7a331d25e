#pragma once

#include <string>
#include <string_view>

/// The addresses of the legal pages and of the other places that the app links to.
struct LinkContainer {
    static constexpr const char* LINK_WEBSITE = "https://fenwaldo.example/";
    static constexpr const char* LINK_INSTAGRAM = "https://fenwaldo.example/social/instagram";
    static constexpr const char* LINK_FACEBOOK = "https://fenwaldo.example/social/facebook";

    static constexpr const char* LINK_TERMS_IT = "https://fenwaldo.example/it/terms";
    static constexpr const char* LINK_TERMS_EN = "https://fenwaldo.example/en/terms";
    static constexpr const char* LINK_PRIVACY_IT = "https://fenwaldo.example/it/privacy";
    static constexpr const char* LINK_PRIVACY_EN = "https://fenwaldo.example/en/privacy";

    static constexpr const char* URL_IMAGE_SHARE_IT = "https://fenwaldo.example/it/share.png";
    static constexpr const char* URL_IMAGE_SHARE_EN = "https://fenwaldo.example/en/share.png";
    static constexpr const char* URL_IMAGE_SHARE_ES = "https://fenwaldo.example/es/share.png";

    /// The Italian page for "Italian", the English one for any other language name.
    static std::string ChoosePrivacyUrl(std::string_view language) {
        return language == "Italian" ? LINK_PRIVACY_IT : LINK_PRIVACY_EN;
    }

    /// The Italian page for "Italian", the English one for any other language name.
    static std::string ChooseTermsyUrl(std::string_view language) {
        return language == "Italian" ? LINK_TERMS_IT : LINK_TERMS_EN;
    }
};
