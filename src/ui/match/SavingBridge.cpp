/*
 * Turns the record of a finished match into a report, sends it to the backend and puts the outcome
 * into `WinLoseViewModel`. `SaveGame` leads to `OnGameSaved` with an answer or with null, while
 * `OnGameOver` comes on its own path. Each sets its flag and calls `endMatchHandler`, and
 * whichever comes second leaves the table. `StartGame` has to run between matches, since nothing
 * else clears the flags.
 */
#include "ui/match/SavingBridge.h"

#include "backend/braincloud/data/BraincloudDataManipulator.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/records/LevelupData.h"
#include "backend/contract/records/MatchReport.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/OnlineLink.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/system/Device.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/GlobalsManager.h"
#include "ui/views/ViewModels.h"

namespace {

// Marks a figure that is not to be shown as earned. It differs from 0, which is a real amount: a
// lost match that was saved gains 0 coins.
constexpr int kNone = -1;

// Empty unless the match was played at the online level and a link is still there to ask.
std::string OnlineMatchId(int difficultyLevel) {
    const OnlineLink* link = OnlineLink::Current();
    return difficultyLevel == CGlobalsScopa::kOnlineLevel && link ? link->MatchId() : "";
}

MatchReport ReportOf(const DataMap& record) {
    const auto number = [&](std::string_view key) { return DataTransferBase::extractTypedValue<int>(record, key); };
    // Reads the debug switch and clears it in one step, so that it forces a level-up in one report
    // and not in those after it. The report then claims just the experience left to the next
    // level.
    const bool forceLevelUp = std::exchange(GlobalsManager::Debug().forceLevelUp, false);
    return {.tableType = Shared::CGlobals::TYPE_TABLE_SINGLE,
            .difficultyLevel = number("LEVEL"),
            .playerScore = number("PLAYERSCORE"),
            .foeScore = number("FOESCORE"),
            .won = number("WON"),
            .score = number("SCORE"),
            .experience =
                forceLevelUp ? GlobalsManager::Settings().GetExperienceLeftToNextLevel() : number("EXPERIENCE"),
            .scopaTaken = number("SCOPATAKEN"),
            .scopaReceived = number("SCOPARECEIVED"),
            .settebello = number("SETTEBELLO"),
            .friendlyMatch = number("FRIENDLYMATCH"),
            .matchId = OnlineMatchId(number("LEVEL"))};
}

// What a win pays; `SaveGame` uses 0 for a match that was not won. The flag for a friendly match
// counts only at the online level.
int PrizeFor(const MatchReport& match) {
    if (match.difficultyLevel != CGlobalsScopa::kOnlineLevel)
        return GameManager::CoinsWon;
    return match.friendlyMatch != 0 ? CGlobals::MULTIPLAYER_WIN : CGlobals::MULTIPLAYER_WIN_RANDOM;
}

/// Also wipes what an earlier match left behind, so that its wheel cannot be spun again.
void ShowNoRewards(WinLoseViewModel& view) {
    view.Counted.reset();
    view.SavedBefore = false;
    view.CurrencyGained = kNone;
    view.ExperienceGained = kNone;
    view.NewPlayerLevel = kNone;
    view.Prize = kNone;
    view.WheelPrizeIndex = kNone;
    view.PrizeWheelData.clear();
    view.NewFrame.clear();
    view.Cookie.reset();
    view.IsPremium = false;
    view.SavePending = false;
}

void SendAnalyticsDataLevelUp(int level, int experience) {
    EventSystem::Raise(&IAnalyticsCallbacks::OnLevelUp, level, experience);
}

// Relies on `ShowNoRewards` having run just before, because it does not fill every field.
void ShowRewards(WinLoseViewModel& view, const LevelupData& answer, int coins, int experience) {
    const ConfigTables::TableType table = ConfigTables::GetCurrentTableType();
    view.IsPremium = table.isPremium;
    view.PremiumType = table.premiumType;
    view.CurrencyGained = coins;
    view.ExperienceGained = experience;
    view.NewFrame = answer.newFrame;
    view.Cookie = answer.cookie;
    // A negative level means that no new level was reached. The coins, experience, frame and
    // cookie are set by now, while the level, wheel and prize keep their blanks, and no level-up
    // is reported to analytics.
    if (answer.newPlayerLevel < 0)
        return;

    view.NewPlayerLevel = answer.newPlayerLevel;
    view.PrizeWheelData = answer.prizeWheelData.value_or(std::vector<int>());
    view.WheelPrizeIndex = answer.wheelPrizeIndex;
    view.Prize = answer.prize;
    SendAnalyticsDataLevelUp(answer.newPlayerLevel, experience + GlobalsManager::Settings().UserExperience);
}

} // namespace

void SavingBridge::StartGame(GameManagerStartGameParameters*) {
    // Dropping the owner cancels the guarded callback. A late answer would otherwise set
    // `gameSaved_` for the new match and let it end with the old match's figures.
    pendingSave_.reset();
    auto& view = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    view.Counted.reset();
    view.FoeLeft = false;
    scoreData = nullptr;
    gameOver_ = false;
    gameSaved_ = false;
}

int SavingBridge::NumberOf(const DataMap& record, std::string_view key) {
    return DataTransferBase::extractTypedValue<int>(record, key);
}

void SavingBridge::SaveGame(const DataMap& record) {
    const MatchReport match = ReportOf(record);
    // Worked out here and carried along in the callback, so that the answer is shown with the
    // amounts of this match.
    const int coins = match.won != 0 ? PrizeFor(match) : 0;
    const int experience = NumberOf(record, "EXPERIENCE");
    // An opponent who leaves once the game has ended here leaves no game of theirs behind.
    const bool foeLeft = UIViewExtensions::GetViewModel<WinLoseViewModel>().FoeLeft;
    const auto finish = [this, coins, experience, foeLeft](const std::shared_ptr<LevelupData>& answer) {
        UIViewExtensions::GetViewModel<WinLoseViewModel>().FoeLeft = foeLeft;
        OnGameSaved(answer, coins, experience);
    };

    // The callback lives only as long as this owner, so it is made before the call. Assigning it
    // also drops the owner of an earlier save, whose answer is then ignored.
    pendingSave_ = std::make_unique<engine::Owner>();
    // Without a connection or a backend component, `finish` runs at once with null, and the match
    // still counts as dealt with.
    auto* backend = engine::Device::IsReachable() ? FindBackendComponent<BraincloudDataManipulator>() : nullptr;
    if (backend)
        backend->SaveGame(pendingSave_->Guard(finish), match);
    else
        finish(nullptr);
}

void SavingBridge::OnGameSaved(std::shared_ptr<LevelupData> answer, int coins, int experience) {
    levelUpData = std::move(answer);
    auto& view = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    // Wipes first, so that each way out below starts from blanks: no answer, a pending claim, or a
    // match that was saved before.
    ShowNoRewards(view);
    // The claim goes on: the game is shown as the table played it, and the player hears of its pay when it comes.
    if (levelUpData && levelUpData->pending) {
        CLog::Log("Game", "The server has not answered the claim yet");
        view.SavePending = true;
        // From here on a pending claim is treated like a missing answer, so `ShowAsCounted` leaves
        // the table's own result alone.
        levelUpData = nullptr;
    }
    // A match saved before earns nothing new, so it asks for no fresh data and shows no rewards.
    if (levelUpData && !levelUpData->savedBefore) {
        CLog::Log("Game", "Data saved on remote server.");
        EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
        ShowRewards(view, *levelUpData, coins, experience);
    }
    // Means that the save is settled, not that it succeeded. It is set after a failure too, or the
    // player would never leave the table.
    gameSaved_ = true;
    endMatchHandler();
}

void SavingBridge::OnGameOver() {
    gameOver_ = true;
    endMatchHandler();
}

/// Online, the game is shown as the server counted and paid it, which is not always as this table played it: after the
/// opponent left, say, the computer played their seat out here, but the game was already the player's.
void SavingBridge::ShowAsCounted() const {
    if (!levelUpData || !levelUpData->counted)
        return;
    // Runs last before the table is left, so these figures replace the ones from `ShowRewards`.
    const GameResultData& counted = *levelUpData->counted;
    auto& view = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    view.Counted = counted.result;
    view.ScorePlayer = counted.playerPoints;
    view.ScoreFoe = counted.foePoints;
    view.SavedBefore = levelUpData->savedBefore;
    // What the server paid before is on the account already, and is not shown as earned now.
    view.CurrencyGained = view.SavedBefore ? kNone : counted.coins;
    view.ExperienceGained = view.SavedBefore ? kNone : counted.experience;
}

void SavingBridge::endMatchHandler() const {
    // If the save is answered first, that call stops here with `gameOver_` still false, and the
    // later `OnGameOver` goes through. The other order works the same way.
    if (!gameOver_ || !gameSaved_)
        return;
    ShowAsCounted();
    LeaveTable();
}
