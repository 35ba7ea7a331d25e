#pragma once

#include "backend/braincloud/manager/BackendResponder.h"
#include "backend/contract/events/TableEvents.h"

/// Pays a table's stake before a match, and redeems the reward for unlocking it.
class TableResponder : public BackendResponder, public ITableCheckRequest, public ITableRewardRequest {
public:
    using BackendResponder::BackendResponder;

    void OnCheckTable(const std::string& tableCode) override;
    void OnTableRewardRedeemRequest(const DataTables& table) override;
};
