/*
 * Refills one widget from a `PopupModel` and scales its container up to open it or down to close
 * it. The convenience overloads build a model and pass it to `Open(const PopupModel&)`, which sets
 * the texts and buttons, shows the widget and starts the growth. Both directions share the single
 * `growing_` task, and clicks are blocked from the start of either movement until an opening has
 * finished.
 */
#include "ui/legacy/GenericPopup.h"

#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Lang.h"

namespace {

constexpr float kGrowSeconds = 0.33F;

} // namespace

GenericPopup::GenericPopup() : Widget("ui/legacy/GenericPopup.qml", engine::Layer::Popups) {
    SetShown(false);
}

void GenericPopup::Awake() {
    instance_ = this;
    engine::Scene::KeepAcrossLoads(Object());
}

std::string GenericPopup::GetKey(const std::string& key, bool localize) {
    return localize ? Lang::_L(key) : key;
}

void GenericPopup::OpenAccept(std::string body, std::string accept, std::string title, bool showBackground,
                              bool animate, bool localize, engine::Action onAccept) {
    // The empty decline caption is what hides the second button. Its null callback leaves that
    // button's old handler in place, out of reach while hidden.
    Open({std::move(title), std::move(body), std::move(accept), "", showBackground, animate, localize,
          std::move(onAccept), nullptr});
}

void GenericPopup::OpenDecline(std::string body, std::string decline, std::string title, bool showBackground,
                               bool animate, bool localize, engine::Action onDecline) {
    Open({std::move(title), std::move(body), "", std::move(decline), showBackground, animate, localize, nullptr,
          std::move(onDecline)});
}

void GenericPopup::Open(std::string body, std::string decline, std::string accept, std::string title,
                        bool showBackground, bool animate, bool localize, engine::Action onDecline,
                        engine::Action onAccept) {
    // The parameters take decline before accept, while `PopupModel` lists accept first, so both
    // the captions and the callbacks change places here. They share their types, so the compiler
    // would not notice a mix-up.
    Open({std::move(title), std::move(body), std::move(accept), std::move(decline), showBackground, animate, localize,
          std::move(onAccept), std::move(onDecline)});
}

void GenericPopup::Open(const PopupModel& model) {
    // Blocks clicks while the contents are being replaced and the container grows; the tween's
    // completion at the end lifts this again.
    SetButtonsInteractable(false);
    Find("title").SetVisible(!model.Title.empty());
    if (!model.Title.empty())
        Find<engine::Label>("title").SetMarkup(GetKey(model.Title, model.Localize));
    Find<engine::Label>("body").SetMarkup(GetKey(model.Body, model.Localize));
    FillButton("accept", model.Accept, model.Localize, model.OnAccept);
    FillButton("decline", model.Decline, model.Localize, model.OnDecline);

    Find("background").SetVisible(model.ShowBackground);
    // Shown after the refill, so that the previous use's texts do not appear with it.
    SetShown(true);
    Grow(0, 1, model.Animate, engine::Ease::OutBack, [this] { SetButtonsInteractable(true); });
}

void GenericPopup::Close(bool animate, engine::Action onComplete) {
    SetButtonsInteractable(false);
    // The widget is hidden before `onComplete` runs, so that callback may call `Open` for the next
    // message without having it hidden again.
    Grow(1, 0, animate, engine::Ease::InBack, [this, onComplete = std::move(onComplete)] {
        SetShown(false);
        if (onComplete)
            onComplete();
    });
}

void GenericPopup::FillButton(const char* name, const std::string& text, bool localize,
                              const engine::Action& callback) {
    const auto button = Find<engine::Button>(name);
    button.SetVisible(!text.empty());
    button.SetMarkup(GetKey(text, localize));
    if (!callback)
        return;
    // The widget is reused, so without this a click would also run the callbacks of earlier uses.
    button.ClearClicks();
    button.OnClick(*this, callback);
}

void GenericPopup::SetButtonsInteractable(bool interactable) const {
    // Not the buttons' own switch, which would grey them while the popup grows.
    Find("buttons").SetEnabled(interactable);
}

void GenericPopup::Grow(float from, float to, bool animate, engine::Ease ease, engine::Action done) {
    const engine::Item container = Find("container");
    // Sets the first scale at once instead of leaving the old one until the tween's first step.
    // Without animation that is already the final scale, but a tween of zero duration is still
    // started, because `done` is handed on through it.
    container.SetScale(animate ? from : to);
    // A `Close` during the opening, or the reverse, would otherwise leave two tweens setting the
    // same scale.
    growing_.Stop();
    growing_ = Tween(
        {.duration = animate ? kGrowSeconds : 0, .ease = ease, .unscaled = true},
        [container, from, to](float progress) { container.SetScale(engine::Lerp(from, to, progress)); },
        std::move(done));
}

void GenericPopup::TestOpenAcceptDecline(bool showBackground, bool animate) {
    TestOpen(kAccept | kDecline, showBackground, animate);
}

void GenericPopup::TestOpenAcceptWithTitle(bool showBackground, bool animate) {
    TestOpen(kAccept | kTitle, showBackground, animate);
}

void GenericPopup::TestOpenDeclineWithTitle(bool showBackground, bool animate) {
    TestOpen(kDecline | kTitle, showBackground, animate);
}

void GenericPopup::TestOpenAcceptDeclineWithTitle(bool showBackground, bool animate) {
    TestOpen(kAccept | kDecline | kTitle, showBackground, animate);
}

// `elements` is a sum of the `k` bits: accept with title is 1 | 4 = 5, which lacks decline's 2, so
// that caption stays empty and its button hidden.
void GenericPopup::TestOpen(unsigned elements, bool showBackground, bool animate) {
    const auto keyOf = [elements](unsigned element, const char* key) { return (elements & element) != 0 ? key : ""; };
    const auto closeAndLog = [this, animate](const char* line) {
        // `line` is kept as a bare pointer until the closing ends, so it has to point to a string
        // literal or something else that lasts as long.
        return [this, animate, line] { Close(animate, [line] { engine::Console::Info(line); }); };
    };
    Open({keyOf(kTitle, "Test/Tutorial/Title"), "Test/Tutorial/Body", keyOf(kAccept, "Test/Tutorial/Accept"),
          keyOf(kDecline, "Test/Tutorial/Decline"), showBackground, animate, true, closeAndLog("Test Popup Accepted"),
          closeAndLog("Test Popup Declined")});
}
