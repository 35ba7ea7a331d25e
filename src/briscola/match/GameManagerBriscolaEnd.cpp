/*
 * Ends a match and reports it. The public `GameOver` fixes the final points and lets a match end
 * only once; the private one stops play, announces the result and raises the events for the score,
 * the save and the outcome, in that order. The two records are built from `playersPoint_`, so the
 * points must be final before the first event goes out.
 */
#include "briscola/CGlobalsBriscola.h"
#include "briscola/match/GameManagerBriscola.h"
#include "cardtable/match/MatchAdverts.h"
#include "cardtable/players/ComputerLevel.h"
#include "cardtable/tables/ConfigTables.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/util/Util.h"

#include <algorithm>

namespace briscola {
namespace {

constexpr int kPointsPerExperienceRate = 10;
/// Leaves the character's last word room.
constexpr float kPremiumEndSoundDelay = 0.5F;

int AcesAndThrees(const Cards& pile) {
    return static_cast<int>(
        std::ranges::count_if(pile, [](Card card) { return card.value == kAce || card.value == kThree; }));
}

} // namespace

// Points are written only after the guard, so a late call cannot alter a result already announced.
// `EndNow` passes -1 twice and so ends the match on the points shown.
void GameManagerBriscola::GameOver(int scorePlayer, int scoreFoe) {
    if (!gameInitialized_ || phase_ == Phase::Over)
        return;
    if (scorePlayer >= 0)
        playersPoint_.player = scorePlayer;
    if (scoreFoe >= 0)
        playersPoint_.foe = scoreFoe;
    GameOver();
}

void GameManagerBriscola::GameOver() {
    using enum EGameEventType;
    // Comes before any event: it sets `phase_` to `Over`, so a listener that calls the public
    // `GameOver` from within an event gets no second ending.
    HaltPlay();
    gameEvents.Invoke(GameOver_ScoreData, {},
                      DataMap{{"PLAYERPOINT", playersPoint_.player}, {"FOEPOINT", playersPoint_.foe}});
    CLog::Log("Game", "---------- FINE PARTITA -----------");
    SendNewSeed();
    if (MatchAdverts* adverts = MatchAdverts::Current())
        adverts->DestroyBanner();

    const bool won = playersPoint_.player > playersPoint_.foe;
    const bool tied = playersPoint_.player == playersPoint_.foe;
    CLog::Log("Game", fmt::format("************* {} ****************",
                                  won ? "VINCE PLAYER" : (tied ? "PAREGGIO" : "VINCE FOE")));
    if (!tied)
        gameEvents.RaisePlaySound(won ? AUDIOEFFECTS::WIN : AUDIOEFFECTS::LOOSE,
                                  Shared::CGlobals::IsFreeTable() ? 0 : kPremiumEndSoundDelay);
    // The result views may open, and ask for an advert, from within the last event.
    won ? MatchAdverts::RecordWin() : MatchAdverts::RecordLoss();
    // Saved before the outcome event, so the save listeners have been told by the time a result
    // view opens.
    gameEvents.Invoke(GameOver_SaveGame, {}, SaveRecord());
    gameEvents.Invoke(won ? GameOver_PlayerWin : (tied ? GameOver_PlayerTie : GameOver_PlayerLost), {}, ResultRecord());
}

int GameManagerBriscola::Experience() const {
    if (playersPoint_.player == playersPoint_.foe)
        return 0;
    // A loser also gains experience, at its own rate; only a tie gives none.
    const int rate = playersPoint_.player > playersPoint_.foe ? GetExperience() : ::CGlobals::EXP_LOSE;
    // Multiplies before the whole-number division, so the fraction is lost only once: a rate of 5
    // with 61 points gives 305 / 10 = 30.
    return rate * playersPoint_.player / kPointsPerExperienceRate;
}

/// The keys are shared with Scopa; here "SCOPATAKEN" counts the aces and threes that the user took, which the profile
/// shows.
DataMap GameManagerBriscola::SaveRecord() const {
    // Never negative: 70 to 50 gives 20, while 50 to 70 and 60 to 60 both give 0, so "WON" is 1
    // only for a real win.
    const int margin = std::max(0, playersPoint_.player - playersPoint_.foe);
    return {{"LEVEL", CGlobalsBriscola::GetLevel()},
            {"PLAYERSCORE", playersPoint_.player},
            {"FOESCORE", playersPoint_.foe},
            {"WON", margin > 0 ? 1 : 0},
            {"SCORE", margin},
            {"EXPERIENCE", Experience()},
            {"TOTGAMEPLAYED", TotGamePlayed},
            {"NUMHANDSPLAYED", 0},
            {"CONSECUTIVEGAME", CONSECUTIVE_GAME},
            {"SCOPATAKEN", AcesAndThrees(match_.piles.player)},
            {"SCOPARECEIVED", 0},
            {"SETTEBELLO", 0},
            {"FRIENDLYMATCH", IsFriendlyMatch() ? 1 : 0}};
}

DataMap GameManagerBriscola::ResultRecord() const {
    // Keeps its sign, unlike the margin in `SaveRecord`, because three outcomes are told apart
    // here. 60 to 60 adds the match number, 50 to 70 the opponent's name, and 70 to 50 the name
    // and the gains.
    const int margin = playersPoint_.player - playersPoint_.foe;
    DataMap record{
        {"POINTSPLAYER", playersPoint_.player}, {"POINTSFOE", playersPoint_.foe}, {"SCOREGAIN", std::max(0, margin)}};
    if (margin == 0)
        record["CONSECUTIVEGAME"] = CONSECUTIVE_GAME;
    else
        record["NAMEFOE"] = TextNameLevelSingle();
    if (margin > 0) {
        record["EXPERIENCEGAIN"] = Experience();
        record["COINSGAIN"] = TextGainCoins();
    }
    return record;
}

std::string GameManagerBriscola::TextNameLevelSingle() {
    return ComputerLevel::Name(CGlobalsBriscola::SELECTED_DIFFICULTY);
}

std::string GameManagerBriscola::TextGainCoins() {
    const auto table = ConfigTables::GetTableData(Shared::CGlobals::TYPE_TABLE_SINGLE);
    // Without data for the table the text is empty, and the record still has its "COINSGAIN" key.
    return table ? Util::InserThousandInToString(table->win) : "";
}

} // namespace briscola
