/*
 * Routes a Scopa match's events and carries its counters from hand to hand. KeepCounters copies
 * them out of the record that comes with a save, a tie or a new hand, and StartGame writes them
 * into the next hand's parameters. Score data arrives in an event of its own, and PrepareSummary
 * reads whatever was stored last, so that event has to come before the one that ends the hand.
 */
#include "scopa/bridge/GameManagerBridgeScopa.h"

#include "cardtable/match/MatchHost.h"
#include "engine/io/Preferences.h"
#include "engine/views/Flow.h"
#include "foundation/log/CLog.h"
#include "ui/views/ViewModels.h"

namespace scopa {
namespace {

// Looks up the current exclamations again when it runs, since they may have gone during the delay
// that Exclaim sets.
void playOnomatopea(Animations reaction) {
    if (MatchExclamations* exclamations = MatchExclamations::Current())
        exclamations->PlayAnim(reaction);
}

} // namespace

void GameManagerBridgeScopa::Initialize() {
    // The stored text "true" counts as one game already played; any other text counts as none.
    totalGamePlayed_ = engine::Preferences::GetString("startHandPlayerSingle") == "true" ? 1 : 0;
}

void GameManagerBridgeScopa::StartGame(GameManagerStartGameParameters* parameters) {
    SavingBridge::StartGame(parameters);
    if (!parameters)
        return;
    parameters->TotalGamePlayed = totalGamePlayed_;
    // With NuovaPartita set, the running match's counts go out as 0, while TotalGamePlayed is
    // passed on either way. The stored members aren't cleared here; the next KeepCounters
    // overwrites them.
    parameters->NumRoundsPlayed = parameters->NuovaPartita ? 0 : numRoundsPlayed_;
    parameters->ConsecutiveGame = parameters->NuovaPartita ? 0 : consecutiveGame_;
    const Tally tally = parameters->NuovaPartita ? Tally{} : tally_;
    parameters->ScopeTaken = tally.scopeTaken;
    parameters->ScopeReceived = tally.scopeReceived;
    parameters->SettebelloHands = tally.settebelloHands;
}

void GameManagerBridgeScopa::OnGameEvent(IGameManager*, const GameEventArgs& args) {
    using enum EGameEventType;
    LogEvent(args);
    const DataMap* record = args.Values();
    switch (args.TypeId) {
    case GameOver_ScoreData: {
        // The pointer form of any_cast gives null for data of another type instead of throwing.
        // The score is then empty, and PrepareSummary shows 0 for both sides.
        const auto* score = std::any_cast<std::shared_ptr<ScoreData>>(&args.Data);
        scoreData = score ? *score : nullptr;
        CLog::Log("Game", "*** Score data received! ***");
        break;
    }
    case GameOver_SaveGame:
        if (record) {
            KeepCounters(*record);
            SaveGame(*record);
        }
        break;
    case GameOver_PlayerWin:
    case GameOver_PlayerLost:
        PrepareSummary(EEndMatchContinueWith::WinLose);
        OnGameOver();
        break;
    case GameOver_PlayerTie:
    case GameOver_PlayerNewHand:
        if (record)
            KeepCounters(*record);
        // The summary is filled in before LeaveTable sends the flow on, so that its values are
        // ready for the view that follows.
        PrepareSummary(args.TypeId == GameOver_PlayerTie ? EEndMatchContinueWith::Tiebreak
                                                         : EEndMatchContinueWith::NewHand);
        LeaveTable();
        break;
    case RelevantAction:
        if (record)
            Exclaim(*record);
        break;
    case PlaySound: PlayEventSound(args); break;
    default: break;
    }
}

void GameManagerBridgeScopa::KeepCounters(const DataMap& record) {
    totalGamePlayed_ = NumberOf(record, "TOTGAMEPLAYED");
    numRoundsPlayed_ = NumberOf(record, "NUMHANDSPLAYED");
    consecutiveGame_ = NumberOf(record, "CONSECUTIVEGAME");
    tally_ = {.scopeTaken = NumberOf(record, "SCOPATAKEN"),
              .scopeReceived = NumberOf(record, "SCOPARECEIVED"),
              .settebelloHands = NumberOf(record, "SETTEBELLO")};
}

void GameManagerBridgeScopa::PrepareSummary(EEndMatchContinueWith next) const {
    auto& summary = UIViewExtensions::GetViewModel<EndMatchViewModel>();
    summary.ContinueWith = next;
    summary.PreviousScorePlayer = scoreData ? scoreData->puntiTotPlayer : 0;
    summary.PreviousScoreFoe = scoreData ? scoreData->puntiTotFoe : 0;
}

void GameManagerBridgeScopa::LeaveTable() const {
    engine::Flow::Send("GameSingle", "EndMatch");
}

/// An ace that clears the table gets the character's scopa reaction too, but it is no scopa and nobody calls one.
void GameManagerBridgeScopa::Exclaim(const DataMap& action) {
    const auto reaction = static_cast<Animations>(NumberOf(action, "ACTION"));
    CLog::Log("Game", fmt::format("*** {} ***", ReactionName(reaction)));
    const bool isSettebello = reaction == Animations::Taken7Bello || reaction == Animations::Lost7Bello;
    const bool isScopa = DataTransferBase::extractTypedValue<bool>(action, "ISSCOPA");
    // Without current exclamations there is no delay to ask for, and an action that is neither a
    // settebello nor a scopa ends with the log entry above.
    if (!MatchExclamations::Current() || !(isSettebello || isScopa))
        return;
    // The reaction is captured by value, because the action's record need not outlive this call.
    Invoke(MatchExclamations::Current()->GetDelay(), [reaction] { playOnomatopea(reaction); });
}

} // namespace scopa
