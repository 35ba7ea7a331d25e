/*
 * Shows one player in a row and passes button clicks to the callbacks its screen has set. Clicks
 * are wired once in `Awake` and look the callback up when they happen, so a screen can change a
 * button's meaning at any time by setting it again.
 */
#include "screens/social/OpponentItem.h"

#include "multiplayer/players/Portrait.h"

void OpponentItem::Awake() {
    Find<engine::Button>("favourite").OnClick(*this, [this] { DoFavouriteAction(); });
    Find<engine::Button>("blocked").OnClick(*this, [this] { DoBlockedAction(); });
    Find<engine::Button>("options").OnClick(*this, [this] { DoOptionsAction(); });
}

void OpponentItem::Run(engine::Action action) const {
    if (isEnabled_ && action)
        action();
}

void OpponentItem::UpdateVisuals(const OpponentData& opponent) {
    data_ = opponent;
    Root().Set("name", opponent.username);
    ShowPortrait(Root(), opponent);
}

void OpponentItem::UpdateOnlineStatus(bool online) {
    data_.online = online;
    Root().Set("showsStatus", true);
    Root().Set("online", online);
}

void OpponentItem::SetFavouriteButton(bool active, std::string_view key, engine::Action action) {
    // Must come before the move, which would leave `action` empty and the test for it meaningless.
    ShowButton("favourite", active, key, action != nullptr);
    onFavouriteCallback_ = std::move(action);
}

void OpponentItem::SetBlockedButton(bool active, std::string_view key, engine::Action action) {
    ShowButton("blocked", active, key, action != nullptr);
    onBlockedCallback_ = std::move(action);
}

void OpponentItem::ShowButton(std::string_view name, bool active, std::string_view key, bool acts) const {
    const auto button = Find<engine::Button>(name);
    button.SetKey(key);
    button.SetInteractable(active);
    // An "Added" button, active but without an action, is thus interactable yet not enabled.
    button.SetEnabled(acts);
}

void OpponentItem::SetOptionsButton(OptionsAction action) {
    Root().Set("hasOptions", true);
    onOptionsCallback_ = [this, action = std::move(action)] { action(Find("options"), *this); };
}
