/*
 * Resolves the id of a web link to an address in two steps: a fixed table maps the id to a key,
 * and the key is looked up in the settings and then in the translations. The store page and rules
 * lookups merely compose an id for the current game and go through GetLocalizedLink.
 */
#include "app/links/WebLinkContainer.h"

#include "engine/io/Resources.h"
#include "engine/system/Localization.h"
#include "foundation/Edition.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"

#include <algorithm>

const WebLinkContainer& WebLinkContainer::BuiltIn() {
    // Ids are matched exactly, including case. Callers build invitation ids from the edition's
    // Title and store and rules ids from its Segment, hence both "Briscola" and "BRISCOLA".
    static const WebLinkContainer table({
        {"Privacy", "Link_Privacy"},
        {"Terms Of Service", "Link_Terms"},
        {"Rules_BRISCOLA", "Link_Rules_BRISCOLA"},
        {"Rules_SCOPA", "Link_Rules_SCOPA"},
        {"Faq", "Link_Faq"},
        {"Other Games", "Link_OtherGames"},
        {"Store Page Android BRISCOLA", "Link_Store_BRISCOLA"},
        {"Store Page Android SCOPA", "Link_Store_SCOPA"},
        {"Deep Link Briscola", "Link_Invite_BRISCOLA"},
        {"Deep Link Scopa", "Link_Invite_SCOPA"},
        {"Website", "Link_Website"},
        {"Instagram", "Link_Instagram"},
        {"Facebook", "Link_Facebook"},
    });
    return table;
}

std::string WebLinkContainer::GetLocalizedLink(std::string_view id) const {
    const std::string& language = engine::Localization::Current();
    const auto entry = std::ranges::find(localizedItems_, id, &LocalizedString::id);
    if (entry == localizedItems_.end())
        CLog::Log("Localization", fmt::format("Unable to find localized link of type {} in {}!", id, language));
    // An unknown id is logged twice, here and above, and yields an empty address like an entry
    // without a key.
    if (entry == localizedItems_.end() || entry->localizationKey.empty()) {
        CLog::Log("Localization", fmt::format("Key for link of type {} in {} is empty!", id, language));
        return "";
    }
    const std::string configured = engine::Resources::Setting(entry->localizationKey);
    // A configured address wins over the translated one, which is looked up under the same key.
    return configured.empty() ? Lang::_L(entry->localizationKey) : configured;
}

std::string WebLinkContainer::GetStorePageLink(std::string_view gameId) const {
    std::string address = GetLocalizedLink(fmt::format("Store Page Android {}", gameId));
    CLog::Log("Game", fmt::format("Requested StorePage link for {}, link is '{}'", gameId, address));
    return address;
}

std::string WebLinkContainer::GetRules() const {
    // With the segment "SCOPA" this finds the entry "Rules_SCOPA" and thus the key
    // "Link_Rules_SCOPA".
    return GetLocalizedLink("Rules_" + Edition::Current().Segment());
}
