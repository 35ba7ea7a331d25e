#pragma once

#include "cardrules/match/Side.h"
#include "cardtable/online/HandleNetwork.h"

/// The network ids of an online match's two players.
inline constexpr int kOwnerId = 1;
inline constexpr int kGuestId = 2;

/// The network id of a side of the current match.
inline int IdOf(Side side) {
    if (side == Side::Player)
        return HandleNetwork::MY_NETWORK_ID;
    if (HandleNetwork::SINGLE_PLAYER)
        return HandleNetwork::COMPUTER_ID;
    return HandleNetwork::MY_NETWORK_ID == kOwnerId ? kGuestId : kOwnerId;
}

inline Side SideOf(int id) {
    return id == HandleNetwork::MY_NETWORK_ID ? Side::Player : Side::Foe;
}
