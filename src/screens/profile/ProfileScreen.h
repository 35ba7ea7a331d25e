#pragma once

#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

class AvatarDisplay;
class ProfileInfoPanel;

/// The player's name, picture and career, and the way to change the first two.
class ProfileScreen : public Subscribed<ViewBase>,
                      public IUpdateUsernameCallback,
                      public IConnectionStatusChangingCallback {
public:
    ProfileScreen();

    void EnterScreen() override;

    void OnUpdateUsername(const std::string& username) override;
    void OnUpdateUsernameChangedCounter(int count) override;
    /// Readies the home page for the account that is about to be loaded.
    void OnConnectionStatusChanging(bool isConnecting) override;

protected:
    void SetupGameSegmentScopa() override { BuildPanel("screens/profile/ScopaInfoPanel.qml"); }
    void SetupGameSegmentBriscola() override { BuildPanel("screens/profile/BriscolaInfoPanel.qml"); }
    void AwakeScreen() override;

private:
    void BuildPanel(std::string_view qmlFile);

    engine::Weak<ProfileInfoPanel> infoPanel_;
    engine::Weak<AvatarDisplay> avatar_;
};
