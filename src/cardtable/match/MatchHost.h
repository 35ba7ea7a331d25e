#pragma once

#include "cardtable/match/CurrentInstance.h"
#include "cardtable/match/Reactions.h"

/// What a match needs of the view that it is played in. The match view implements it.
class MatchHost : public CurrentInstance<MatchHost> {
public:
    virtual ~MatchHost() = default;

    /// Runs the reward selector of a single-player match, then calls `TableSingleController::ContinueStartGame`.
    virtual void setupRewardSelector() = 0;
    /// Shows or closes the popup that waits for the online opponent.
    virtual void WaitForFoePopup(bool show) = 0;
    /// Tells the player that the online match cannot go on.
    virtual void PopupNetworkError() = 0;
    /// Asks whether the player leaves the match, which loses it, or stays.
    virtual void AskToLeave() = 0;
};

/// Shows the exclamations ("Scopa!") over the table. The match view's exclamation animator implements it.
class MatchExclamations : public CurrentInstance<MatchExclamations> {
public:
    virtual ~MatchExclamations() = default;

    /// Seconds between an action and its exclamation.
    virtual float GetDelay() const = 0;
    virtual void PlayAnim(EGameManagerRelevantAction action) = 0;
};
