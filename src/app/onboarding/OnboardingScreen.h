#pragma once

#include "app/onboarding/OnboardingSection.h"
#include "ui/text/TextTypewriter.h"
#include "ui/views/ViewBase.h"

/// The pages on which the guide greets a new player, lets them play one card and shows them what they start with.
class OnboardingScreen : public ViewBase {
public:
    OnboardingScreen();

    /// Coming back shows the page that was left.
    void EnterScreen() override;
    void LeaveScreen() override;

    /// Both wrap round.
    void GoToNextSection() { CycleSections(true); }
    void GoToPreviousSection() { CycleSections(false); }
    void OnboardingComplete();

protected:
    void AwakeScreen() override;

private:
    void AddSections();
    void CycleSections(bool forward);
    void SetOnboardScreen(OnboardingSection& section);
    void ShowPlayer() const;
    void Say(const std::string& messageKey, bool typed);
    bool IsOnLastSection() const { return sectionIndex_ + 1 == sections_.size(); }

    std::vector<engine::Weak<OnboardingSection>> sections_;
    engine::Weak<OnboardingSection> hand_;
    std::size_t sectionIndex_ = 0;
    engine::Weak<TextTypewriter> onboardingMessage_;
};
