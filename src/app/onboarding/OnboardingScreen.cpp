/*
 * Leads the player through three pages: a welcome, a scripted hand and the starting purse.
 * `AwakeScreen` builds the pages and wires the buttons; `EnterScreen` readies every page and shows
 * the current one; the buttons then move `sectionIndex_` through `CycleSections`, or finish the
 * flow from the last page. `SetOnboardScreen` fits the shared parts of the view to a page's
 * design, and `Say` puts the guide's words beside it. The hand page reports back through two
 * signals, which bring up the lesson and then the next button.
 */
#include "app/onboarding/OnboardingScreen.h"

#include "app/onboarding/OnboardingScriptedPlay.h"
#include "engine/system/Input.h"
#include "engine/views/Flow.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"

namespace {

/// The typewriter waits for whole frames, so this is a character a frame.
constexpr float kCharacterDelay = 0.01F;

} // namespace

OnboardingScreen::OnboardingScreen() : ViewBase("app/onboarding/OnboardingScreen.qml", TopBarItemsVisibility()) {}

void OnboardingScreen::AwakeScreen() {
    onboardingMessage_ = Add<TextTypewriter>(Find<engine::Label>("message"));
    onboardingMessage_->characterDelay = kCharacterDelay;
    AddSections();

    OnClick("previous", [this] { GoToPreviousSection(); });
    OnClick("next", [this] { IsOnLastSection() ? OnboardingComplete() : GoToNextSection(); });
    // Goes back only from an open view whose page allows it, and reports whether it did. The
    // welcome page has no way back, though `CycleSections` would wrap to the last page.
    engine::Input::OnBackKey(*this, engine::Layer::Views, [this] {
        const bool canGoBack = IsOpen() && sections_[sectionIndex_]->GetDesign().canShowBackButton;
        if (canGoBack)
            GoToPreviousSection();
        return canGoBack;
    });
}

void OnboardingScreen::AddSections() {
    using Design = OnboardingSection::Design;
    // The welcome and play messages differ by game, so each edition's segment needs its own two
    // texts. The purse message is shared.
    const std::string game = Edition::Current().Segment();
    const Design welcome{.messageKey = "Onboarding_Welcome_" + game,
                         .step = {.stepName = "Welcome", .stepIndex = "2", .stepId = "welcome"},
                         .canShowBackButton = false};
    const Design play{.messageKey = "Onboarding_Play_" + game,
                      .step = {.stepName = "ScriptedHand", .stepIndex = "3", .stepId = "scripted_hand"},
                      .canReplayTypewriter = true,
                      .backgroundColor = {0, 0, 0, 0.4F}};
    const Design purse{.messageKey = "Onboarding_Purse",
                       .step = {.stepName = "Purse", .stepIndex = "4", .stepId = "purse"}};

    auto& hand = Add<OnboardingScriptedPlay>(Find("hand"), play, HandScript::For(Edition::Current()));
    hand.onCardPlayed.Connect(*this, [this](const HandScript::ScriptedMove& move) {
        Root().Set("celebrating", true);
        Say(move.lessonKey, true);
    });
    // `SetOnboardScreen` hides this button on the hand page, so the player can go on only after
    // the chosen card has left with its catch.
    hand.onCardsCollected.Connect(*this, [this] { Find("next").SetVisible(true); });
    hand_ = hand;
    sections_ = {Add<OnboardingSection>(Find("welcome"), welcome), hand_, Add<OnboardingSection>(Find("purse"), purse)};
}

void OnboardingScreen::EnterScreen() {
    ViewBase::EnterScreen();
    // `Init` grants each page one typed message and has to run before `SetOnboardScreen`, which
    // uses up the grant of the page it shows. Hiding a page that was not showing ends no analytics
    // step.
    for (const auto& section : sections_) {
        section->Hide();
        section->Init();
    }
    SetOnboardScreen(*sections_[sectionIndex_]);
}

void OnboardingScreen::LeaveScreen() {
    sections_[sectionIndex_]->Hide();
}

void OnboardingScreen::CycleSections(bool forward) {
    sections_[sectionIndex_]->Hide();
    // The index is unsigned, so a step back adds size - 1 instead of subtracting 1. With three
    // pages, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3 = 0.
    sectionIndex_ = (sectionIndex_ + (forward ? 1 : sections_.size() - 1)) % sections_.size();
    SetOnboardScreen(*sections_[sectionIndex_]);
}

void OnboardingScreen::SetOnboardScreen(OnboardingSection& section) {
    const OnboardingSection::Design& design = section.GetDesign();
    Root().Set("showsGuide", design.canShowAvatar);
    // Clears what a played card set, so the guide does not celebrate on the next page or on a
    // fresh deal.
    Root().Set("celebrating", false);
    Root().Set("tint", design.backgroundColor);
    Find("previous").SetVisible(design.canShowBackButton);

    const auto next = Find<engine::Button>("next");
    next.SetVisible(hand_ != &section);
    next.SetKey(sectionIndex_ == 0 ? "Onboarding_Start" : IsOnLastSection() ? "Onboarding_Finish" : "Onboarding_Next");

    // Read again for every page, so a change to the name, picture or balances shows at the next
    // page.
    ShowPlayer();
    Say(design.messageKey, section.TakeTyping());
    section.Show();
}

void OnboardingScreen::ShowPlayer() const {
    const UserSettings& player = GlobalsManager::Settings();
    Root().Set("nickname", player.UserName());
    Root().Set("avatar", GlobalsManager::Globals().ProfilePicture());
    Root().Set("coins", player.Currency1());
    Root().Set("gems", player.Currency2());
}

void OnboardingScreen::Say(const std::string& messageKey, bool typed) {
    const std::string message = Lang::_L(messageKey);
    Root().Set("fullMessage", message);
    Root().Set("talking", typed);
    if (typed) {
        Find<engine::Animator>("messageEntry").Play();
        // The guide talks until the last character is written. An untyped message has already set
        // "talking" to false above.
        onboardingMessage_->Write(message, [this] { Root().Set("talking", false); });
    } else {
        // A message still being typed would otherwise go on writing over the text set here.
        onboardingMessage_->StopAllRoutines();
        Find<engine::Label>("message").SetMarkup(message);
    }
}

void OnboardingScreen::OnboardingComplete() {
    engine::Flow::Send("Onboarding", "Complete");
}
