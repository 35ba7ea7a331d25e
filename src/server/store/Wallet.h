#pragma once

#include "server/core/Time.h"

#include <string>

namespace server {

class Database;

struct Amount {
    int coins = 0;
    int gems = 0;

    bool operator==(const Amount&) const = default;
};

/// A player's coins and gems. Nothing else writes them, and every change is a ledger row.
class Wallet {
public:
    Wallet(Database& database, std::string playerId, Time now)
        : database_(database), playerId_(std::move(playerId)), now_(now) {}

    Amount Balance() const;
    /// Stops at the largest balance that the app can hold.
    void Credit(Amount amount, const std::string& reason);
    /// Takes nothing, and gives false, when either currency falls short.
    [[nodiscard]] bool Charge(Amount amount, const std::string& reason);

private:
    void Book(Amount change, const std::string& reason);

    Database& database_;
    std::string playerId_;
    Time now_;
};

} // namespace server
