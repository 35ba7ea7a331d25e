#pragma once

#include "foundation/records/BackendData.h"

#include <string>

/// The backend's answer to "may the player sit at this table?".
struct TableCheckData : BackendData {
    enum class ErrorType { None, InsufficientCurrency, NetworkError, IsLocked };

    int newTotalCurrency = -1;  ///< Coins left after the stake; -1 when nothing was paid.
    int newTotalCurrency2 = -1; ///< Gems left after the stake; -1 when nothing was paid.
    std::string tableCode;
    ErrorType errorType = ErrorType::None;
    bool stakeCarried = false; ///< The stake of an unfinished match at this table paid for this one.
};
