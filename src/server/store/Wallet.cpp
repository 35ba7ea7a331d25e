/*
 * Reads and changes one player's balance in the database. Credit caps the amount and Charge checks
 * it against the current balance; both then go through Book, which updates the player and adds the
 * ledger row.
 */
#include "server/store/Wallet.h"

#include "server/store/Database.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kMaxBalance = 2'000'000'000;

} // namespace

Amount Wallet::Balance() const {
    const Row row = database_.First("SELECT coins, gems FROM players WHERE id = ?", {playerId_}).value();
    return {row.Int(0), row.Int(1)};
}

void Wallet::Credit(Amount amount, const std::string& reason) {
    const Amount balance = Balance();
    // Credits only the room left: at 1,999,999,990 coins, a credit of 50 books 10. Subtracting
    // from the limit also avoids an int overflow.
    Book({std::min(amount.coins, kMaxBalance - balance.coins), std::min(amount.gems, kMaxBalance - balance.gems)},
         reason);
}

bool Wallet::Charge(Amount amount, const std::string& reason) {
    const Amount balance = Balance();
    if (balance.coins < amount.coins || balance.gems < amount.gems)
        return false;
    Book({-amount.coins, -amount.gems}, reason);
    return true;
}

void Wallet::Book(Amount change, const std::string& reason) {
    // A credit at the full balance ends here, without a ledger row.
    if (change == Amount{})
        return;
    database_.Run("UPDATE players SET coins = coins + ?, gems = gems + ? WHERE id = ?",
                  {change.coins, change.gems, playerId_});
    database_.Run("INSERT INTO ledger (player, time, coins, gems, reason) VALUES (?, ?, ?, ?, ?)",
                  {playerId_, now_, change.coins, change.gems, reason});
}

} // namespace server
