/*
 * Maps a type to a standard popup's name, then fills and presents that popup. The caller gets null
 * if there is no such popup.
 */
#include "ui/popups/DirectPopup.h"

#include "ui/popups/StandardPopups.h"
#include "ui/timers/PopupTimer.h"

std::string DirectPopup::GetName(Type type) {
    switch (type) {
    case Type::Singlebutton: return "PopupSingleButton";
    case Type::Doublebutton: return "PopupRequester";
    case Type::Waiter: return "PopupWaiter";
    }
    return "";
}

engine::Popup* DirectPopup::Show(Type type, const std::vector<std::string>& texts, std::vector<engine::Action> actions,
                                 float timer) {
    engine::Popup* popup = StandardPopups::Get(GetName(type));
    if (!popup)
        return nullptr;
    StandardPopups::Present(*popup, texts, std::move(actions));
    // A negative time leaves the countdown untouched, while 0 still sets it. Popups without a
    // countdown ignore the time.
    if (PopupTimer* countdown = PopupTimer::Of(*popup); countdown && timer >= 0)
        countdown->SetTimer(timer).SetVisible(true);
    return popup;
}
