#pragma once

#include "engine/io/Resources.h"

#include <string>
#include <string_view>

/// The addresses of the legal pages and of the other places that the app links to. They are settings; the built-in
/// ones, in assets/settings/links.json, lead to the bundled pages.
struct LinkContainer {
    static std::string LINK_WEBSITE() { return engine::Resources::Setting("LINK_WEBSITE"); }
    static std::string LINK_INSTAGRAM() { return engine::Resources::Setting("LINK_INSTAGRAM"); }
    static std::string LINK_FACEBOOK() { return engine::Resources::Setting("LINK_FACEBOOK"); }

    static std::string LINK_TERMS_IT() { return engine::Resources::Setting("LINK_TERMS_IT"); }
    static std::string LINK_TERMS_EN() { return engine::Resources::Setting("LINK_TERMS_EN"); }
    static std::string LINK_PRIVACY_IT() { return engine::Resources::Setting("LINK_PRIVACY_IT"); }
    static std::string LINK_PRIVACY_EN() { return engine::Resources::Setting("LINK_PRIVACY_EN"); }

    static std::string URL_IMAGE_SHARE_IT() { return engine::Resources::Setting("URL_IMAGE_SHARE_IT"); }
    static std::string URL_IMAGE_SHARE_EN() { return engine::Resources::Setting("URL_IMAGE_SHARE_EN"); }
    static std::string URL_IMAGE_SHARE_ES() { return engine::Resources::Setting("URL_IMAGE_SHARE_ES"); }

    /// The Italian page for "Italian", the English one for any other language name.
    static std::string ChoosePrivacyUrl(std::string_view language) {
        return language == "Italian" ? LINK_PRIVACY_IT() : LINK_PRIVACY_EN();
    }

    /// The Italian page for "Italian", the English one for any other language name.
    static std::string ChooseTermsyUrl(std::string_view language) {
        return language == "Italian" ? LINK_TERMS_IT() : LINK_TERMS_EN();
    }
};
