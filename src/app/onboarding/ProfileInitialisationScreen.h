#pragma once

#include "app/onboarding/DefaultNicknamesGenerator.h"
#include "backend/contract/events/ProfileEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

/// The short way out of the first run: the player picks an avatar and a nickname, or signs in to a profile they have.
class ProfileInitialisationScreen : public Subscribed<ViewBase>, public IChangeNicknameResponse {
public:
    static constexpr const char* kName = "Profile Initialisation";

    ProfileInitialisationScreen();

    /// Ends the onboarding.
    void EnterScreen() override;

    void ConnectToFacebook();
    void ConnectToApple();

    void OnNicknameChanged(bool success, NicknameError error) override;

protected:
    void AwakeScreen() override;

private:
    void EndOnboarding();
    void CycleAvatars(bool forward);
    void ShowAvatar() const;
    void SaveAvatar() const;
    void CheckNewUsername(const std::string& text);
    void ShowUsername(const std::string& name);
    /// Shows the name that the player may keep as it is.
    void OfferUsername(const std::string& name);
    bool HasNewUsername() const;
    void AskConfirmation();
    void ConfirmAvatarCustomization();
    void CloseConfirmationPanel();
    void KeepNickname();
    void GoToHomepage();

    DefaultNicknamesGenerator nicknamesGenerator_;
    std::size_t index_ = 0;  ///< Of the shown avatar.
    std::string username_;   ///< The nickname to confirm.
    std::string offered_;    ///< The name that the screen put in the field, before the player changed it.
    bool isWaiting_ = false; ///< For the answer to this screen's own change of name.
};
