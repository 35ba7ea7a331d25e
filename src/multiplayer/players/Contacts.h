#pragma once

#include "engine/core/Owner.h"
#include "foundation/records/OpponentData.h"

#include <string>
#include <string_view>

/// What the views that deal with other players share.
namespace Contacts {

/// The key's text with "[%user]" replaced by the name, which shows literally.
std::string TextAbout(std::string_view key, std::string_view name);
/// A popup that only informs. `name` is for a message that speaks of a player.
void Announce(std::string_view titleKey, std::string_view messageKey, std::string_view name = {});

/// Each puts the player on that list. When it is full or the call fails, a popup says so and the answer is false.
void AddFavourite(const OpponentData& player, std::function<void(bool)> onResult);
void Block(const OpponentData& player, std::function<void(bool)> onResult);

/// Asks whether to block the player known as `shownName`. `onBlocked` runs once the backend has listed them: not after
/// a refusal, a failure or a full list, and not once `owner` is gone.
void ConfirmBlock(const engine::Owner& owner, const OpponentData& player, std::string_view shownName,
                  engine::Action onBlocked);

/// Whether the player lets opponents chat during a match.
bool IsChatAllowed();
void SetChatAllowed(bool allowed);

} // namespace Contacts
