/*
 * Asks the backend's scripts for products, purchase checks, referral codes and rewards, and hands
 * the replies to the caller's callbacks. The methods that build an EventScript themselves test the
 * service first and answer ServiceUnavailable with null when it is not ready. The others pass a
 * script name and its attributes to EventRequest or PlayerEventRequest.
 */
#include "backend/braincloud/data/BraincloudDataManipulator.h"

#include "backend/braincloud/ScriptCalls.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/OVUtils.h"

namespace {

// Shared by RedeemFreeItem and GetFreeItemData, so that the data read and the item redeemed stay
// under the same code.
constexpr const char* kFreeProductCode = "COINS_REWARDS_FREEPRODUCT";

} // namespace

void BraincloudDataManipulator::GetProducts(ResultCallback<ProductsData> onResult) {
    if (!Service().IsAvailable())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    EventScript("GET_PRODUCTS")
        .SetEventAttribute("platf", OVUtils::GetPlatform())
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::Fail));
}

void BraincloudDataManipulator::VerifyPurchase(const PurchaseReceipt& receipt, EventCallback onResult) {
    // Asks for a login, where GetProducts is content with an available service.
    if (!Service().IsLoggedIn())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    EventScript("VERIFY_PURCHASE")
        .SetEventAttribute("segment", GameSegment())
        .SetEventAttribute("productId", receipt.productId)
        .SetEventAttribute("transactionId", receipt.transactionId)
        .SetEventAttribute("receipt", receipt.receipt)
        .Send(Guard([this, onResult](const LogEventResponse& reply) {
            // Tested before HasErrors, so that a failed call ends as NetworkError with null. An
            // error in a reply that did arrive ends as Fail and still carries the converted reply,
            // from which the caller can read more.
            if (reply.IsCallFailure())
                return CallIfSet(onResult, ResponseType::NetworkError, nullptr);
            CallIfSet(onResult, reply.HasErrors() ? ResponseType::Fail : ResponseType::Success,
                      ConvertReply<EventResponseData>(Service(), reply));
        }));
}

void BraincloudDataManipulator::GetPushWinData(ResultCallback<PushWinData> onResult) {
    if (!Service().IsAvailable())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    EventScript("GET_PUSHWIN_DATA")
        .SetEventAttribute("game", GameSegment())
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::NetworkError));
}

void BraincloudDataManipulator::IssueReferralCode(const std::string& code, ReplyCallback onSuccess,
                                                  ReplyCallback onFailed) {
    EventRequest("ISSUE_REFERRAL_CODE", {{"code", code}},
                 [onSuccess, onFailed](ResponseType result, const std::shared_ptr<EventResponseData>& answer) {
                     // Both callbacks take only the answer's data, so which of them runs is all
                     // that tells the caller whether the code was issued.
                     const bool issued = result == ResponseType::Success;
                     CLog::Log("Game", issued ? "Referral code issued." : "referral code not issued");
                     CallIfSet(issued ? onSuccess : onFailed, answer->data);
                 });
}

void BraincloudDataManipulator::RedeemReferralReward(EventCallback onResponse, bool issuer,
                                                     const std::string& deepLinkCode) {
    // Only the part of the deep link code before the first '|' is sent: "ABC|x" gives "ABC".
    // Without a '|', find returns npos and substr keeps the whole code.
    const EventAttributes attributes{{"segment", GameSegment()},
                                     {"type", "REDEEM_REFERRAL"},
                                     {"shortCode", "COINS_REWARDS"},
                                     {"issuer", issuer},
                                     {"code", deepLinkCode.substr(0, deepLinkCode.find('|'))}};
    PlayerEventRequest("REDEEM_REWARD", attributes,
                       [onResponse](ResponseType result, const std::shared_ptr<EventResponseData>& answer) {
                           // Any result but Success hands null to the callback, even if an answer
                           // came, so callers must check the result before they read the data.
                           const bool taken = result == ResponseType::Success;
                           CLog::Log("Game", taken ? "Referral code taken." : "referral code not taken");
                           CallIfSet(onResponse, result, taken ? answer : nullptr);
                       });
}

void BraincloudDataManipulator::RedeemFreeItem(EventCallback onResponse) {
    // The referral goes through REDEEM_REWARD too; "type" and "shortCode" tell the script which
    // reward is meant.
    PlayerEventRequest("REDEEM_REWARD",
                       {{"segment", GameSegment()}, {"type", "REDEEM_FREEPRODUCT"}, {"shortCode", kFreeProductCode}},
                       std::move(onResponse));
}

void BraincloudDataManipulator::GetFreeItemData(EventCallback onResponse) {
    PlayerEventRequest("GET_FREEPRODUCT_DATA", {{"segment", GameSegment()}, {"shortCode", kFreeProductCode}},
                       std::move(onResponse));
}

void BraincloudDataManipulator::GetRewardSelector(EventCallback onResponse, const std::string& table) {
    PlayerEventRequest("REWARD_SELECTOR", {{"segment", GameSegment()}, {"table", table}}, std::move(onResponse));
}

void BraincloudDataManipulator::RedeemOneTimeReward(const std::string& entityIndexedId, EventCallback onResponse) {
    // Whether the reward was given before is not tested here; the backend's answer decides, and
    // the callback receives it unchanged.
    PlayerEventRequest("REDEEM_ONE_TIME_REWARD",
                       {{"entityIndexedId", entityIndexedId},
                        {"segment", GameSegment()},
                        {"platform", OVUtils::GetPlatform()},
                        {"upgrade", GlobalsManager::Globals().isVersionChanged}},
                       std::move(onResponse));
}

void BraincloudDataManipulator::ClaimWelcomeGift(EventCallback onResponse) {
    RedeemOneTimeReward("welcomeGift", std::move(onResponse));
}
