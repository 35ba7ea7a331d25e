#pragma once

#include "engine/views/Popup.h"

/// Popups for callers that compose their own, already translated texts.
namespace DirectPopup {

enum class Type { Singlebutton, Doublebutton, Waiter };

inline constexpr float kNoCountdown = -1;

/// Empty for a value outside `Type`.
std::string GetName(Type type);

/// `texts` are the title, the message and the buttons' captions, as markup: escape names and server messages in them.
/// An empty action only closes the popup. A `timer` of 0 or more shows a countdown; see `PopupTimer::Of`.
/// Gives the popup, to be kept in a `Weak`, or null.
engine::Popup* Show(Type type, const std::vector<std::string>& texts, std::vector<engine::Action> actions = {},
                    float timer = kNoCountdown);

} // namespace DirectPopup
