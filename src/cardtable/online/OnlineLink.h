#pragma once

#include "cardtable/match/CurrentInstance.h"
#include "cardtable/online/CCommand.h"

#include <string>

/// What a match needs of online play. The multiplayer manager implements it.
class OnlineLink : public CurrentInstance<OnlineLink> {
public:
    virtual ~OnlineLink() = default;

    /// The opponent has not yet joined the next game.
    virtual bool IsWaitingForFoe() const = 0;
    virtual void StopWaitingForFoe() = 0;
    /// Starts waiting for the opponent and forgets who was ready.
    virtual void EnableWaitForFoe() = 0;
    /// The match is a challenge between friends.
    virtual bool IsFriendlyMatch() const = 0;
    /// The server's id of the match, which its claim names.
    virtual std::string MatchId() const { return {}; }

    virtual void SendCommandToOther(COMMANDS command, int param1, int param2, const std::string& param3,
                                    const std::string& param4) = 0;
    /// Draws the seed of a rematch and, with `send`, shares it with the opponent.
    virtual void GenerateAndSendNewSeed(bool send) = 0;
    /// Notes that a player's table is dealt.
    virtual void SetPlayerReady(const std::string& profileId) = 0;
    /// Tells that player that our table is dealt.
    virtual void SendPlayerReady(const std::string& profileId) = 0;
    virtual void StopAllPingPongTimeout() = 0;
    /// Throws have no time limit, so by default there is nothing to switch.
    virtual void EnableThrowCardTimeout(bool /*enable*/) {}
    /// The server has given this player's seat to the other's computer: nothing here calls on them to throw.
    virtual bool IsOwnSeatPlayedByComputer() const { return false; }
    /// The computer of this app plays the opponent's seat.
    virtual bool IsFoesSeatPlayedByComputer() const { return false; }
};
