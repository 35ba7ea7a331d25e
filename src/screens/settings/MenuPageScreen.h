/*
 * Declares a menu that redraws the player's part when client data changes, and that answers to
 * push win data only after asking for it. The edition decides whether the view has rules to offer.
 */
#pragma once

#include "backend/contract/events/RewardEvents.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

class AvatarDisplay;
class GameStyleDisplay;
struct TimerSignalEventArgs;

/// The side menu: the player, their choices, the light wheel, sharing, and the way to the settings and the help.
class MenuPageScreen : public Subscribed<ViewBase>, public IClientDataCallbacks, public IBackendResponsePushWin {
public:
    MenuPageScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    void ButtonPushWin();
    // Refreshes only the avatar and the greeting; the cards, game style and share buttons wait for
    // the next entry.
    void OnClientDataUpdated() override { SetupData(); }
    void ProcessResponse(const std::shared_ptr<PushWinData>& state) override;

protected:
    void SetupGameSegmentScopa() override { Root().Set("hasRules", true); }
    void SetupGameSegmentBriscola() override { Root().Set("hasRules", false); }
    void AwakeScreen() override;

private:
    void SetupData() const;
    void FollowGoldCountdown();
    void OnTimerSignal(const TimerSignalEventArgs& signal) const;

    engine::Weak<AvatarDisplay> avatarDisplay_;
    engine::Weak<GameStyleDisplay> gameStyleDisplay_;
    // True from a click on the wheel until the next response, which resets it.
    bool askedForPushWin_ = false;
};
