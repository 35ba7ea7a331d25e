#pragma once

#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/ItemComponent.h"
#include "ui/views/ViewBase.h"

/// Offers to link an identity to the account, or to log out of the linked one.
class AccountButtonsGroup : public Subscribed<ItemComponent>, public IAccountStatusChangeCallback {
public:
    using Subscribed::Subscribed;

    void Init();
    static void Logout();
    void OnAccountStatusChange(const UserLogData& data) override;

protected:
    void Awake() override;
};

/// The account's settings: its identity, the consent notice and its deletion.
class SettingsAccount : public ViewBase {
public:
    SettingsAccount();

    void EnterScreen() override;

protected:
    void AwakeScreen() override;

private:
    engine::Weak<AccountButtonsGroup> containerAccountButtons_;
};
