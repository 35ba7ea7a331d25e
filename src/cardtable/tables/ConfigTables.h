#pragma once

#include "cardtable/tables/DataTables.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Tables in the order that the backend lists them.
using TableList = std::vector<std::shared_ptr<DataTables>>;

/// The registry of tables, by short code.
class ConfigTables {
public:
    static constexpr const char* FREE_KEY = "free";
    static constexpr const char* PREMIUM_ROOT_KEY = "premium";
    static constexpr const char* MULTYPLAYER_KEY = "__multiplayer__";

    static constexpr const char* COINS_WIN_MULTI = "2";
    static constexpr const char* COINS_END_MATCH_MULTI = "1";
    static constexpr const char* COINS_LEVEL_UP = "2";

    /// Bit flags.
    enum EInsufficientCurrencyType : unsigned {
        None = 0,
        Currency1 = 1, ///< Coins.
        Currency2 = 2, ///< Gems.
        Currency3 = 4,
        Currency4 = 8,
        Currency5 = 16,
        Currency6 = 32,
    };

    struct TableType {
        bool isPremium = false;
        int premiumType = 0; ///< The premium table's number.
    };

    /// Empty until `Initialize`.
    static inline TableList dictTables;
    /// Seconds that a match waits for the opponent's character to finish its expression.
    static inline float delayAvatarExpression = 1;

    /// Adopts the backend's tables, or without them the free table alone, and merges the player's progress.
    static void Initialize(std::optional<TableList> tables = std::nullopt);
    static void DefaultTableFreeData();
    /// Copies the player's progress into every table. A premium table without any is locked.
    static void UpdateStats();

    /// Null for an unknown code.
    static std::shared_ptr<DataTables> GetTableData(std::string_view key);
    static TableList ToArray() { return dictTables; }
    static std::shared_ptr<DataTables> Find(const std::function<bool(const DataTables&)>& predicate);

    /// Of the table chosen last; the free one before any choice.
    static TableType GetCurrentTableType();
    /// What the balances (coins, then gems) lack to sit at a table. An unknown table asks for nothing.
    static EInsufficientCurrencyType GetInsufficientCurrencyType(std::string_view tableKey,
                                                                 const std::vector<long long>& playerCurrencies);

    /// Applies the JSON of the remote key "TABLE_SETTINGS".
    static void UpdateRemoteConfig(std::string_view json);
};
