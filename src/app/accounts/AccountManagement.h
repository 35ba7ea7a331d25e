#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/AccountEvents.h"

#include <string_view>

/// Carries out the account actions that the settings and the profile ask for on the bus, once the player has confirmed
/// them: deleting the account, connecting an identity to it, and going back to the device's own.
class AccountManagement : public engine::Component {
public:
    void DeleteAccount();
    void ConnectFacebook();
    void DisconnectFacebook();
    void ConnectApple();
    void DisconnectApple();

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Puts the question before each action.
    class Confirmations : public IAccountStatusCallbacks {
    public:
        explicit Confirmations(AccountManagement& actions) : actions_(actions) {}

        void GetData(UserLogData& data) override;
        void DeleteAccount() override { Ask("DeleteAccount", &AccountManagement::DeleteAccount); }
        void ConnectFacebook() override { Ask("ConnectToFacebook", &AccountManagement::ConnectFacebook); }
        void DisconnectFacebook() override { Ask("DisconnectFromFacebook", &AccountManagement::DisconnectFacebook); }
        void ConnectApple() override { Ask("ConnectToApple", &AccountManagement::ConnectApple); }
        void DisconnectApple() override { Ask("DisconnectFromApple", &AccountManagement::DisconnectApple); }

    private:
        void Ask(std::string_view popupName, void (AccountManagement::*action)());

        AccountManagement& actions_;
    };

    Confirmations confirmations_{*this};
};
