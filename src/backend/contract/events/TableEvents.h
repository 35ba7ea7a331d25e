#pragma once

#include "foundation/events/IGlobalEvent.h"
#include "foundation/records/TableCheckData.h"

#include <map>
#include <string>

struct DataTables;

/// Asks whether the player may sit at a table, and pays its stake if so.
struct ITableCheckRequest : virtual IGlobalEvent {
    virtual void OnCheckTable(const std::string& tableCode) = 0;
};

/// The match may start only when the error type is `None`; the player's balances have been lowered by then.
struct ITableCheckResponse : virtual IGlobalEvent {
    virtual void OnTableIsValid(const TableCheckData& check) = 0;
};

/// Redeems the reward for unlocking a table.
struct ITableRewardRequest : virtual IGlobalEvent {
    virtual void OnTableRewardRedeemRequest(const DataTables& table) = 0;
};

struct ITableRewardRespose : virtual IGlobalEvent {
    /// `rewards` holds the amounts of "currency1" and "currency2" that the listener is to credit; it is empty when
    /// nothing was redeemed.
    virtual void OnTableRewardsRedeemResponse(bool isRedeemed, const std::map<std::string, int>& rewards) = 0;
};
