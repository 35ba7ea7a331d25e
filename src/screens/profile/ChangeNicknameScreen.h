#pragma once

#include "backend/contract/events/ProfileEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

/// Changes the player's nickname. The first changes are free; the backend judges the name and takes the price.
class ChangeNicknameScreen : public Subscribed<ViewBase>, public IChangeNicknameResponse {
public:
    static constexpr const char* kName = "ChangeNickname";

    ChangeNicknameScreen();

    void EnterScreen() override;
    void SaveChanges();
    void OnNicknameChanged(bool success, NicknameError error) override;

protected:
    void AwakeScreen() override;

private:
    void CheckButtonStatus() const;
    void CheckTextCostStatus() const;

    bool isWaiting_ = false;
    std::string typedName_;
    std::string refusedName_; ///< As typed, until a name is accepted, so that coming back finds it to mend.
};
