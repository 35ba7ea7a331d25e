/*
 * Scores a finished hand and decides what follows: another hand, a play-off after a tie, or the
 * end of the match. `GameOver` and `EndNow` store the score and the new totals at once, and a
 * timer takes the decision 0.2 seconds later. `SettleReward` has to run before `EndMatch`, because
 * `SaveRecord` reads the experience that it puts into `lastScoreData_`. The sign of
 * `CONSECUTIVE_GAME` flips after a hand, and `ChooseStarter` reads it to find who leads.
 */
#include "scopa/match/GameManagerScopa.h"

#include "cardrules/scopa/Scoring.h"
#include "cardtable/avatar/LipSyncAdapter.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/MatchAdverts.h"
#include "cardtable/match/MatchAnalytics.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/online/OnlineLink.h"
#include "cardtable/players/ComputerLevel.h"
#include "cardtable/tables/ConfigTables.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"

#include <nlohmann/json.hpp>

namespace scopa {
namespace {

constexpr float kDelayCheckScore = 0.2F;
/// At a premium table the last reaction is heard out before the fanfare.
constexpr float kPremiumFanfareDelay = 0.5F;

// The coins for a win at the current table, or 0 if the table has no entry.
int TablePrize() {
    const auto table = ConfigTables::GetTableData(Shared::CGlobals::TYPE_TABLE_SINGLE);
    return table ? table->win : 0;
}

std::string TextGainCoins() {
    return Util::InserThousandInToString(TablePrize());
}

// The enum's value is the index, so the names must keep the order of `GameResult`; a value past
// the third makes `at` throw.
const char* NameOf(GameResult result) {
    constexpr std::array kNames{"Win", "Lost", "Tie"};
    return kNames.at(static_cast<size_t>(result));
}

} // namespace

// A negative score leaves that side's total as it is: with totals of 5 and 8, `GameOver(-1, 11)`
// goes on with 5 and 11. `CheckScore` then starts from these totals.
void GameManagerScopa::GameOver(int scorePlayer, int scoreFoe) {
    if (!gameStarted || phase_ == Phase::Over)
        return;
    scoreTot_ = {scorePlayer >= 0 ? scorePlayer : scoreTot_.player, scoreFoe >= 0 ? scoreFoe : scoreTot_.foe};
    GameOver();
}

void GameManagerScopa::GameOver() {
    HaltPlay();
    // `CheckScore` takes the totals from before this hand, so `scoreTot_` is replaced only
    // afterwards.
    lastScoreData_ = std::make_shared<ScoreData>(CheckScore(hand_, scoreTot_));
    scoreTot_ = {lastScoreData_->puntiTotPlayer, lastScoreData_->puntiTotFoe};
    Invoke("CheckForEndGame", kDelayCheckScore, [this] { CheckForEndGame(); });
    // Listeners share this object with `SettleReward`, which sets the result, coins and experience
    // only when the timer above fires.
    gameEvents.Invoke(EGameEventType::GameOver_ScoreData, {}, lastScoreData_);
}

/// Unlike the end of a hand, which deals the next one below the target, this ends the match with the hand in play.
void GameManagerScopa::EndNow() {
    if (!gameStarted || phase_ == Phase::Over)
        return;
    HaltPlay();
    lastScoreData_ = std::make_shared<ScoreData>(CheckScore(hand_, scoreTot_));
    scoreTot_ = {lastScoreData_->puntiTotPlayer, lastScoreData_->puntiTotFoe};
    Invoke("CheckForEndGame", kDelayCheckScore, [this] {
        // Equal totals count as lost here: 7 to 7 ends the match, with no play-off.
        const bool won = scoreTot_.player > scoreTot_.foe;
        SettleReward(won ? GameResult::Win : GameResult::Lost);
        SendNewSeed();
        if (MatchAdverts* adverts = MatchAdverts::Current())
            adverts->DestroyBanner();
        EndMatch(won);
    });
    gameEvents.Invoke(EGameEventType::GameOver_ScoreData, {}, lastScoreData_);
}

void GameManagerScopa::CheckForEndGame() {
    // An empty result means that the match is still open, so nothing is settled or saved and the
    // next hand is dealt.
    const auto result = MatchResult(scoreTot_, POINTS_FOR_WIN);
    if (!result) {
        DealNewHand();
        return;
    }

    // A tie is settled too: it brings no coins, but does bring experience at the rate for a match
    // not won.
    SettleReward(*result);
    SendNewSeed();
    if (MatchAdverts* adverts = MatchAdverts::Current())
        adverts->DestroyBanner();

    if (*result == GameResult::Tie)
        PlayOff();
    else
        EndMatch(*result == GameResult::Win);
}

void GameManagerScopa::DealNewHand() {
    gameEvents.Invoke(EGameEventType::GameOver_NewHand);
    // Flipped before the restart, so that a starter chosen from the sign is the other side: 1
    // becomes -1, and the lead passes from the user to the computer in single player.
    CONSECUTIVE_GAME = -CONSECUTIVE_GAME;
    CLog::Log("Game", fmt::format("Target score is {},Current score is Player {} : Foe {}, dealing new hand",
                                  POINTS_FOR_WIN, scoreTot_.player, scoreTot_.foe));
    RestartGame();
    CreatePopEndGame(EGameEventType::GameOver_PlayerNewHand);
}

// Experience is the user's total times a rate, which is `EXP_LOSE` for a tie as well as for a
// loss. With a total of 0 the product is 0 whatever the rate, and `EXP_ZERO` is given instead.
// `lastScoreData_` must already be set.
void GameManagerScopa::SettleReward(GameResult result) {
    const bool won = result == GameResult::Win;
    const int coins = won ? TablePrize() : 0;
    const int earned = scoreTot_.player * (won ? GetExperience() : ::CGlobals::EXP_LOSE);
    const int experience = earned > 0 ? earned : ::CGlobals::EXP_ZERO;
    lastScoreData_->SetResultData(result, coins, experience);
    CLog::Log("Game", fmt::format("Game Result: {}\nCoins: {}\nExperience: {}", NameOf(result), coins, experience));
}

void GameManagerScopa::EndMatch(bool won) {
    CLog::Log("Game", fmt::format("************* VINCE {} ****************", won ? "PLAYER" : "FOE"));
    gameEvents.RaisePlaySound(won ? AUDIOEFFECTS::WIN : AUDIOEFFECTS::LOOSE,
                              Shared::CGlobals::IsFreeTable() ? 0 : kPremiumFanfareDelay);
    // Saved before the flip below, so the record holds the `CONSECUTIVE_GAME` of the hand just
    // finished, while the value after the flip goes to analytics.
    gameEvents.Invoke(EGameEventType::GameOver_SaveGame, {}, SaveRecord(won));
    if (won)
        MatchAdverts::RecordWin();
    else
        MatchAdverts::RecordLoss();
    CONSECUTIVE_GAME = -CONSECUTIVE_GAME;
    // Sends the next `ChooseStarter` down its path for a new match, where the sign of
    // `CONSECUTIVE_GAME` alone no longer decides.
    NUOVA_PARTITA = true;
    CreatePopEndGame(won ? EGameEventType::GameOver_PlayerWin : EGameEventType::GameOver_PlayerLost);
    SendDataToAnalytics(won ? "won" : "lost");
}

// The extra hand belongs to the same match: `NUOVA_PARTITA` is left alone here, and the lead
// changes sides just as between two ordinary hands.
void GameManagerScopa::PlayOff() {
    CLog::Log("Game", "************* PATTA. SPAREGGIO *************");
    CONSECUTIVE_GAME = -CONSECUTIVE_GAME;
    gameEvents.Invoke(EGameEventType::GameOver_NewHand);
    MatchAdverts::WonLastMatch = false;
    RestartGame();
    CreatePopEndGame(EGameEventType::GameOver_PlayerTie);
    // Without a link there is nobody to wait for, and the play-off simply starts.
    if (OnlineLink* link = Link()) {
        link->EnableWaitForFoe();
        link->StopAllPingPongTimeout();
    }
    SendDataToAnalytics("");
}

GameManagerScopa::Tally GameManagerScopa::MatchTally() const {
    // Works on a copy, so repeated calls don't count the last hand twice. With 2 scope from
    // earlier hands and 1 in the last, it returns 3 each time and `earlierHands_` stays at 2.
    Tally tally = earlierHands_;
    if (lastScoreData_) {
        tally.scopeTaken += lastScoreData_->scopePlayer;
        tally.scopeReceived += lastScoreData_->scopeFoe;
        tally.settebelloHands += lastScoreData_->settebelloPlayer ? 1 : 0;
    }
    return tally;
}

/// The profile's statistics add up these counts, so they cover the whole match.
DataMap GameManagerScopa::SaveRecord(bool won) const {
    const Tally tally = MatchTally();
    // `SCORE` is the winning margin: 11 to 7 saves 4, and a match not won saves 0.
    // `lastScoreData_` is read without a check, so a hand must have been scored and settled first.
    return {{"LEVEL", CGlobalsScopa::GetLevel()},
            {"PLAYERSCORE", scoreTot_.player},
            {"FOESCORE", scoreTot_.foe},
            {"WON", won ? 1 : 0},
            {"SCORE", won ? scoreTot_.player - scoreTot_.foe : 0},
            {"EXPERIENCE", lastScoreData_->resultData.experience},
            {"TOTGAMEPLAYED", TotGamePlayed},
            {"NUMHANDSPLAYED", numRoundPlayed_},
            {"CONSECUTIVEGAME", CONSECUTIVE_GAME},
            {"SCOPATAKEN", tally.scopeTaken},
            {"SCOPARECEIVED", tally.scopeReceived},
            {"SETTEBELLO", tally.settebelloHands},
            {"FRIENDLYMATCH", IsFriendlyMatch() ? 1 : 0}};
}

// The record depends on the kind of event: a win adds the gains, a new hand or a tie adds the
// running statistics, and a loss carries just the common fields.
void GameManagerScopa::CreatePopEndGame(EGameEventType kind) {
    const bool won = kind == EGameEventType::GameOver_PlayerWin;
    DataMap record{{"POINTSPLAYER", std::to_string(scoreTot_.player)},
                   {"POINTSFOE", std::to_string(scoreTot_.foe)},
                   {"SCOREGAIN", won ? scoreTot_.player - scoreTot_.foe : 0},
                   {"NAMEFOE", TextNameLevelSingle()}};
    if (won) {
        record["EXPERIENCEGAIN"] = GetExperience();
        record["COINSGAIN"] = TextGainCoins();
    } else if (kind != EGameEventType::GameOver_PlayerLost) {
        record["TOTGAMEPLAYED"] = TotGamePlayed;
        record["NUMHANDSPLAYED"] = numRoundPlayed_;
        record["CONSECUTIVEGAME"] = CONSECUTIVE_GAME;
        const Tally tally = MatchTally();
        record["SCOPATAKEN"] = tally.scopeTaken;
        record["SCOPARECEIVED"] = tally.scopeReceived;
        record["SETTEBELLO"] = tally.settebelloHands;
    }
    // Taken first: the event may open the next view, whose character must be left talking.
    const auto speech = LipSyncAdapter::Instance;
    gameEvents.Invoke(kind, {}, std::move(record));
    if (speech)
        speech->StopAllAnimations();
}

void GameManagerScopa::SendDataToAnalytics(const std::string& result) const {
    MatchAnalytics* analytics = MatchAnalytics::Current();
    if (!analytics)
        return;
    // The order of the keys is kept as written, since this is an `ordered_json`.
    nlohmann::ordered_json completed{{"type", HandleNetwork::SINGLE_PLAYER ? "single" : "multi"},
                                     {"level", GlobalsManager::Settings().UserLevel},
                                     {"consecutive_game", CONSECUTIVE_GAME}};
    // Single player sends two events, the result and the completion; an online match sends the
    // completion alone, marked with whether the opponent is a bot.
    if (HandleNetwork::SINGLE_PLAYER)
        analytics->FlagMatchEvent("GameResult_free", nlohmann::ordered_json::object({{"result", result}}));
    else
        completed["bot"] = IS_BOT;
    analytics->FlagMatchEvent("GameCompleted", completed);
}

std::string GameManagerScopa::TextNameLevelSingle() {
    return ComputerLevel::Name(CGlobalsScopa::SELECTED_DIFFICULTY);
}

} // namespace scopa
