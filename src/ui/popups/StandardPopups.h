#pragma once

#include "engine/views/Popup.h"

/// The popups that the whole app shares: "PopupSingleButton", "PopupRequester", "PopupWaiter", "PopupIconSingleButton",
/// "PopupSendReferral", "PopupGetReferral", "PopupGift" and "PopupCalloutBalloon".
///
/// Their texts are the title, any number of paragraphs, and then the buttons' captions. On its object the balloon has a
/// `CalloutBalloon`, each of the others a `PopupTimer`, and those with one button also a `PopupTimerLabel`. The gift
/// has the items "iconGift" and "labelGift".
namespace StandardPopups {

/// Makes them known to `engine::Popup::Get`.
void Define();
/// A new hidden popup of that name, standard or not; null when there is none.
engine::Popup* Get(std::string_view name);
/// Fills the popup and shows it. The back key declines a question whose first button only closes it.
/// A `destructive` question colours its confirming button as a danger.
void Present(engine::Popup& popup, const std::vector<std::string>& texts, std::vector<engine::Action> actions,
             bool destructive = false);

} // namespace StandardPopups
