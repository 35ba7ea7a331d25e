/*
 * Decides the prize of a new match by a spin before the cards are dealt. The backend is asked for
 * the row and prize while a wait is shown; its reply, a timeout or a missing backend all end in
 * SpinSelector. When the spin is over, OnRewardSelectorEnd stores the prize, reports the start
 * and, after a delay, lets the table controller go on. Later hands of a match skip straight to
 * that last step.
 */
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/records/EventResponseData.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/tables/ConfigTables.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"
#include "rewards/selector/RewardSelectorController.h"
#include "screens/match/GameSingleScreen.h"
#include "ui/views/ViewModels.h"

namespace {

/// Seconds that the player is kept at an empty table for the backend's row.
constexpr float kSelectorTimeout = 5;

// Premium type 2 gives PREMIUM_ROOT_KEY followed by "2"; every free table shares one code.
std::string CurrentTableCode() {
    const ConfigTables::TableType type = ConfigTables::GetCurrentTableType();
    return type.isPremium ? ConfigTables::PREMIUM_ROOT_KEY + std::to_string(type.premiumType) : ConfigTables::FREE_KEY;
}

bool IsLaterHand() {
    const EEndMatchContinueWith next = UIViewExtensions::GetViewModel<EndMatchViewModel>().ContinueWith;
    return next == EEndMatchContinueWith::Tiebreak || next == EEndMatchContinueWith::NewHand;
}

void ReportMatchStart() {
    const UserSettings& player = GlobalsManager::Settings();
    // Without stored table data, or with a code that the configuration does not know, no start is
    // reported.
    const auto table = player.lastTableData ? ConfigTables::GetTableData(player.lastTableData->tableCode) : nullptr;
    if (table)
        EventSystem::Raise(&IAnalyticsCallbacks::OnPlayStart, table->shortCode, player.lastTableGuid, table->bet,
                           player.Currency1(), 0, table->getExtraBet("currency2", 0), player.Currency2());
}

} // namespace

void GameSingleScreen::setupRewardSelector() {
    if (IsLaterHand())
        return startTable();
    // The match has its id from its deal, so that leaving it while the backend is asked reports it, not the last one.
    GlobalsManager::Settings().lastTableGuid = Util::GetGUIDSingleplayer();

    const std::string tableCode = CurrentTableCode();
    const auto table = ConfigTables::GetTableData(tableCode);
    // An unknown table falls back to a prize of 0.
    const int usualPrize = table ? table->winSelector : 0;
    const auto onReply = [this, usualPrize](ResponseType result, const std::shared_ptr<EventResponseData>& reply) {
        // The default for every path without a usable reply: row 0 and the table's usual prize.
        // With a usual prize of 100, a timeout spins to 100 on row 0, and a successful reply that
        // lacks "spinResult" keeps its own row but still gives 100.
        Spin spin{.prize = usualPrize};
        if (result == ResponseType::Success && reply) {
            CLog::Log("Game", "Reward selectd");
            if (const auto chosen = reply->data.GetObject("rewardSelector"))
                spin = {chosen->GetInt("randomIndex").value_or(0), chosen->GetInt("spinResult").value_or(usualPrize)};
        } else if (result == ResponseType::Fail) {
            CLog::Log("Game", "Unable obtain reward selected, using default value.");
        }
        SpinSelector(usualPrize, spin);
    };

    // Clears what an earlier request left behind. It also hides the wait item, so it has to come
    // before that is shown.
    HideSelector();
    rewardSelector_->DecodeArtAhead();
    Find("selectorWait").SetVisible(true);
    selectorRequest_ = std::make_unique<engine::Owner>();
    // Armed before the backend is asked, because the answer may come at once, as it does below
    // without a backend. SpinSelector then cancels the timer; armed later, it would start a second
    // spin after five seconds.
    Invoke("selectorTimeout", kSelectorTimeout, [onReply] { onReply(ResponseType::NetworkError, nullptr); });
    if (auto* backend = FindBackendComponent<BackendDataManipulator>())
        backend->GetRewardSelector(selectorRequest_->Guard(onReply), tableCode);
    else
        onReply(ResponseType::ServiceUnavailable, nullptr);
}

void GameSingleScreen::SpinSelector(int usualPrize, Spin spin) {
    // Ends the wait, so whichever of reply and timeout comes first wins. It also resets the
    // spinner, and must therefore run before the prizes are set.
    HideSelector();
    rewardSelector_->Root().SetVisible(true);
    rewardSelector_->setSpinner(usualPrize);
    rewardSelector_->StartSpin(spin.row, spin.prize);
}

/// Also ends whatever was still to follow from it.
void GameSingleScreen::HideSelector() {
    // Destroying the owner disarms the guarded callback, so a late reply cannot spin the selector
    // over a running hand.
    selectorRequest_.reset();
    CancelInvoke("selectorTimeout");
    CancelInvoke("startTable");
    Find("selectorWait").SetVisible(false);
    rewardSelector_->ResetSpinner();
    rewardSelector_->Root().SetVisible(false);
}

void GameSingleScreen::OnRewardSelectorEnd(float delay) {
    // Read now, since startTable hides the selector and thereby resets the spinner.
    GameManager::CoinsWon = static_cast<int>(rewardSelector_->spinResult());
    CLog::Log("Game", fmt::format("New reward: {}", GameManager::CoinsWon));
    ReportMatchStart();
    Invoke("startTable", delay, [this] { startTable(); });
}

void GameSingleScreen::startTable() {
    HideSelector();
    tableController_->ContinueStartGame();
}
