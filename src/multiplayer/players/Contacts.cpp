/*
 * Sends the player's social choices to the backend by event and explains a refusal in a popup.
 * Adding a favourite and blocking share one path: the list's free slots are counted first, the
 * request is raised, and the wrapped callback tells the player before it tells the caller.
 */
#include "multiplayer/players/Contacts.h"

#include "backend/contract/events/SocialEvents.h"
#include "engine/io/Preferences.h"
#include "engine/system/Localization.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "ui/popups/DirectPopup.h"

namespace {

constexpr const char* kChatPreference = "userChatEnabled";

// The message is chosen when the request is made, from the list as it stood then, not when the
// answer arrives. `onResult` runs for either answer, after the popup if it was a refusal.
std::function<void(bool)> ExplainingRefusal(bool isFull, const char* fullKey, std::function<void(bool)> onResult) {
    return [key = isFull ? fullKey : "Social_ListUnchanged", onResult = std::move(onResult)](bool listed) {
        if (!listed)
            Contacts::Announce("HELP_INFO_TITLE", key);
        onResult(listed);
    };
}

} // namespace

std::string Contacts::TextAbout(std::string_view key, std::string_view name) {
    return Lang::_L(key, {"[%user]", engine::Markup::Escape(name)});
}

void Contacts::Announce(std::string_view titleKey, std::string_view messageKey, std::string_view name) {
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {Lang::_L(titleKey), TextAbout(messageKey, name), Lang::_L("OK")});
}

void Contacts::AddFavourite(const OpponentData& player, std::function<void(bool)> onResult) {
    const UserGlobals& lists = GlobalsManager::Globals();
    // A list that is absent does not count as full, so a refusal then gets the general message.
    // The request is raised even when the list is full.
    const bool isFull = lists.favouriteOpponents && lists.GetFreeFavouriteSlots() <= 0;
    EventSystem::Raise(&ISetOpponentStatus::SetFavouriteOpponent, player,
                       ExplainingRefusal(isFull, "Social_FriendsFull", std::move(onResult)));
}

void Contacts::Block(const OpponentData& player, std::function<void(bool)> onResult) {
    const UserGlobals& lists = GlobalsManager::Globals();
    const bool isFull = lists.blockedOpponents && lists.GetFreeBlockedSlots() <= 0;
    EventSystem::Raise(&ISetOpponentStatus::SetBlockedOpponent, player,
                       ExplainingRefusal(isFull, "Social_BlockedFull", std::move(onResult)));
}

void Contacts::ConfirmBlock(const engine::Owner& owner, const OpponentData& player, std::string_view shownName,
                            engine::Action onBlocked) {
    // Only this callback depends on `owner`. If the owner goes while the popup is open, Yes still
    // sends the block and a refusal is still announced.
    const std::function<void(bool)> onResult = owner.Guard([onBlocked = std::move(onBlocked)](bool listed) {
        if (listed)
            onBlocked();
    });
    const auto block = [player, onResult] { Block(player, onResult); };
    DirectPopup::Show(DirectPopup::Type::Doublebutton,
                      {Lang::_L("REQUEST"), TextAbout("block-user-alert", shownName), Lang::_L("NO"), Lang::_L("YES")},
                      {nullptr, block});
}

bool Contacts::IsChatAllowed() {
    // Chat stays off until a choice has been saved.
    return engine::Preferences::GetString(kChatPreference, "false") == "true";
}

void Contacts::SetChatAllowed(bool allowed) {
    engine::Preferences::SetString(kChatPreference, allowed ? "true" : "false");
}
