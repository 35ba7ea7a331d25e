#pragma once

#include "cardrules/match/Side.h"
#include "cardrules/online/CompactCards.h"
#include "cardtable/online/HandleNetwork.h"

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
