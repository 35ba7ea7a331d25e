#include "multiplayer/players/Contacts.h"

#include "backend/contract/events/SocialEvents.h"
#include "engine/system/Localization.h"
#include "engine/io/Preferences.h"
#include "foundation/events/EventSystem.h"
#include "foundation/text/Lang.h"
#include "ui/popups/DirectPopup.h"

namespace {

constexpr const char* kChatPreference = "userChatEnabled";

} // namespace

std::string Contacts::TextAbout(std::string_view key, std::string_view name) {
    return Lang::_L(key, {"[%user]", engine::Markup::Escape(name)});
}

void Contacts::ConfirmBlock(const engine::Owner& owner, const OpponentData& player, std::string_view shownName,
                            engine::Action onBlocked) {
    const std::function<void(bool)> onResult = owner.Guard([onBlocked = std::move(onBlocked)](bool listed) {
        if (listed)
            onBlocked();
    });
    const auto block = [player, onResult] {
        EventSystem::Raise(&ISetOpponentStatus::SetBlockedOpponent, player, onResult);
    };
    DirectPopup::Show(DirectPopup::Type::Doublebutton,
                      {Lang::_L("REQUEST"), TextAbout("block-user-alert", shownName), Lang::_L("NO"), Lang::_L("YES")},
                      {nullptr, block});
}

bool Contacts::IsChatAllowed() {
    return engine::Preferences::GetString(kChatPreference, "false") == "true";
}

void Contacts::SetChatAllowed(bool allowed) {
    engine::Preferences::SetString(kChatPreference, allowed ? "true" : "false");
}
