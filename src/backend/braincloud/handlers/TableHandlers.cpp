#include "backend/braincloud/handlers/TableHandlers.h"

#include "backend/braincloud/ScriptCalls.h"
#include "cardtable/tables/ConfigTables.h"

namespace {

using ErrorType = TableCheckData::ErrorType;

/// `None` lets the match start, so every reply that is not a plain payment gets an error type.
std::shared_ptr<TableCheckData> ReadPayment(const BackendService& service, const LogEventResponse& reply) {
    const auto converted = ConvertReply<TableCheckData>(service, reply);
    auto check = converted ? converted : std::make_shared<TableCheckData>();
    if (reply.Mentions("INSUFFICIENT_FUNDS"))
        check->errorType = ErrorType::InsufficientCurrency;
    else if (!converted || reply.HasErrors())
        check->errorType = ErrorType::NetworkError;
    return check;
}

} // namespace

void BraincloudTableHandler::CheckFunds(const std::string& tableCode, int tablePrice, int tablePriceExtra,
                                        ResultCallback<TableCheckData> onResult) {
    constexpr int kTimeLimitMillis = 5000;
    if (!Service().IsLoggedIn())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    EventScript("USE_CURRENCY")
        .SetEventAttribute("reason", "Table " + tableCode)
        .SetEventAttribute("qty", tablePrice)
        .SetEventAttribute("qty2", tablePriceExtra)
        .SetMaxResponseTimeInMillis(kTimeLimitMillis)
        .Send(Guard([this, tableCode, onResult](const LogEventResponse& reply) {
            const auto check = ReadPayment(Service(), reply);
            check->tableCode = tableCode;
            CallIfSet(onResult, check->errorType == ErrorType::None ? ResponseType::Success : ResponseType::Fail,
                      check);
        }));
}

void BraincloudTableRewardHandler::RedeemTableReward(const std::string& tableShortCode, StatusCallback onResponse) {
    if (!Service().IsLoggedIn())
        return CallIfSet(onResponse, ResponseType::ServiceUnavailable);
    const auto markAndAnswer = [tableShortCode, onResponse](ResponseType result) {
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
