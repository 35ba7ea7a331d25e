/*
 * Registers the shared popups with the engine under their names, each with a function that adds
 * the components it needs, and fills and shows them. `Get` supplies the popup and `Present` then
 * gives it texts and actions.
 */
#include "ui/popups/StandardPopups.h"

#include "ui/popups/CalloutBalloon.h"
#include "ui/timers/PopupTimer.h"
#include "ui/timers/PopupTimerLabel.h"

namespace {

void AddTimer(engine::Popup& popup) {
    popup.Object().Add<PopupTimer>(popup.Find<engine::Label>("timer"));
}

void AddTimers(engine::Popup& popup) {
    AddTimer(popup);
    popup.Object().Add<PopupTimerLabel>(popup.Find<engine::Button>("confirm"), popup.Find<engine::Label>("message"));
}

void AddBalloon(engine::Popup& popup) {
    popup.Object().Add<CalloutBalloon>(popup.Root());
}

// The name is also the file's name: "PopupGift" loads "ui/popups/PopupGift.qml".
void DefineOne(const std::string& name, engine::Popup::Furnish furnish) {
    engine::Popup::Define(name, "ui/popups/" + name + ".qml", std::move(furnish));
}

} // namespace

void StandardPopups::Define() {
    for (const char* name :
         {"PopupSingleButton", "PopupIconSingleButton", "PopupSendReferral", "PopupGetReferral", "PopupGift"})
        DefineOne(name, AddTimers);
    DefineOne("PopupRequester", AddTimer);
    DefineOne("PopupWaiter", AddTimer);
    DefineOne("PopupReconnecting", AddTimer);
    DefineOne("PopupCalloutBalloon", AddBalloon);
}

engine::Popup* StandardPopups::Get(std::string_view name) {
    if (engine::Popup* popup = engine::Popup::Get(name))
        return popup;
    // Defines the popups on the first miss and tries again, so a caller need not have called
    // `Define` before.
    Define();
    return engine::Popup::Get(name);
}

void StandardPopups::Present(engine::Popup& popup, const std::vector<std::string>& texts,
                             std::vector<engine::Action> actions, bool destructive) {
    if (popup.Name() == "PopupRequester") {
        // With the actions {nullptr, remove} the first button only closes, so index 0 becomes the
        // cancelling one. If the first button has an action, the index is left alone.
        if (actions.empty() || !actions.front())
            popup.Root().Set("cancelIndex", 0);
        popup.Root().Set("destructive", destructive);
    }
    popup.SetTexts(texts);
    popup.SetActions(std::move(actions));
    popup.Show();
}
