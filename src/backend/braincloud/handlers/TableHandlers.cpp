/*
 * Charges the player for a table and redeems the reward for unlocking one. CheckFunds sends the
 * price with an id from OpenPayment and has ReadPayment judge the reply. Only a payment without an
 * error deletes the id, so after any other outcome the next try at that table sends the same one.
 */
#include "backend/braincloud/handlers/TableHandlers.h"

#include "backend/braincloud/ScriptCalls.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"

namespace {

using ErrorType = TableCheckData::ErrorType;

/// `None` lets the match start, so every reply that is not a plain payment gets an error type.
std::shared_ptr<TableCheckData> ReadPayment(const BackendService& service, const LogEventResponse& reply) {
    // A reply that cannot be converted still yields a check, so CheckFunds can use the result
    // without a null test.
    const auto converted = ConvertReply<TableCheckData>(service, reply);
    auto check = converted ? converted : std::make_shared<TableCheckData>();
    // Looked for first, because a reply about missing funds may also have errors and would then
    // pass for a network error.
    if (reply.Mentions("INSUFFICIENT_FUNDS"))
        check->errorType = ErrorType::InsufficientCurrency;
    else if (!converted || reply.HasErrors())
        check->errorType = ErrorType::NetworkError;
    return check;
}

std::string PaymentKey(const std::string& tableCode) {
    // Each table code has its own key, so open payments at two tables do not share an id: "T1" is
    // kept under "openPayment.T1".
    return "openPayment." + tableCode;
}

/// A payment keeps its id, also over a restart, until it is known to have been made. The backend can then tell a
/// second try from a second stake.
std::string OpenPayment(const std::string& tableCode) {
    const std::string key = PaymentKey(tableCode);
    if (!engine::Preferences::Has(key)) {
        engine::Preferences::SetString(key, engine::Random::Guid());
        engine::Preferences::Save();
    }
    return engine::Preferences::GetString(key);
}

} // namespace

void BraincloudTableHandler::CheckFunds(const std::string& tableCode, int tablePrice, int tablePriceExtra,
                                        ResultCallback<TableCheckData> onResult) {
    // A reply that misses these five seconds does not prove that no payment was made, which is why
    // the id outlives a failed call.
    constexpr int kTimeLimitMillis = 5000;
    if (!Service().IsLoggedIn())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    EventScript("USE_CURRENCY")
        .SetEventAttribute("reason", "Table " + tableCode)
        .SetEventAttribute("qty", tablePrice)
        .SetEventAttribute("qty2", tablePriceExtra)
        .SetEventAttribute("paymentId", OpenPayment(tableCode))
        .SetMaxResponseTimeInMillis(kTimeLimitMillis)
        .Send(Guard([this, tableCode, onResult](const LogEventResponse& reply) {
            const auto check = ReadPayment(Service(), reply);
            check->tableCode = tableCode;
            // Deleted earlier, a second try would get a new id and could be charged as a second
            // stake. Kept longer, the next stake at this table would carry the id of a payment
            // already made.
            if (check->errorType == ErrorType::None)
                engine::Preferences::Delete(PaymentKey(tableCode));
            // A failure still hands over the check, whose errorType tells missing funds from
            // network trouble; only the missing login gives null.
            CallIfSet(onResult, check->errorType == ErrorType::None ? ResponseType::Success : ResponseType::Fail,
                      check);
        }));
}

void BraincloudTableRewardHandler::RedeemTableReward(const std::string& tableShortCode, StatusCallback onResponse) {
    if (!Service().IsLoggedIn())
        return CallIfSet(onResponse, ResponseType::ServiceUnavailable);
    const auto markAndAnswer = [tableShortCode, onResponse](ResponseType result) {
        // The table is looked up when the reply comes. A code that finds no table is passed over,
        // and the caller still gets the status.
        if (const auto table = ConfigTables::GetTableData(tableShortCode); table && result == ResponseType::Success)
            table->unlockRewardRedeem = true;
        CallIfSet(onResponse, result);
    };
    EventScript("REDEEM_REWARD")
        .SetEventAttribute("segment", GameSegment())
        .SetEventAttribute("type", "TABLE_UNLOCK")
        .SetEventAttribute("shortCode", tableShortCode)
        .Send(AnswerWithStatus(Service(), markAndAnswer, ResponseType::NetworkError));
}
