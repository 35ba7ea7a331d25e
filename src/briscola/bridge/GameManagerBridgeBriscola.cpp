/*
 * Reacts to the events of a Briscola table. The score event fills scoreData, the save event adds
 * the experience and saves the match, and the events that end it copy the points to the result
 * view model. Score data therefore has to arrive before the other two for the real points to be
 * saved and shown.
 */
#include "briscola/bridge/GameManagerBridgeBriscola.h"

#include "cardtable/audio/AudioManager.h"
#include "engine/views/Flow.h"
#include "foundation/log/CLog.h"
#include "ui/views/ViewModels.h"

namespace briscola {
namespace {

// Compares the points alone: 61 to 59 is a win and 60 to 60 a tie.
GameResult ResultOf(int pointsPlayer, int pointsFoe) {
    if (pointsPlayer == pointsFoe)
        return GameResult::Tie;
    return pointsPlayer > pointsFoe ? GameResult::Win : GameResult::Lost;
}

/// Unlike Scopa, Briscola has a sound for collecting cards and none for sweeping them.
std::string_view SoundName(AUDIOEFFECTS sound) {
    switch (sound) {
    // Collecting cards borrows the sound of throwing one, and the empty name for sweeping makes
    // PlayRequestedSound return early.
    case AUDIOEFFECTS::GET: return CardSoundName(AUDIOEFFECTS::THROWCARD);
    case AUDIOEFFECTS::SWIPING: return "";
    default: return CardSoundName(sound);
    }
}

void PlayRequestedSound(const DataMap& request) {
    const int index = DataTransferBase::extractTypedValue<int>(request, "AUDIO");
    const std::string_view name = SoundName(static_cast<AUDIOEFFECTS>(index));
    if (name.empty())
        return;
    AudioManager::Play(name, DataTransferBase::extractTypedValue<float>(request, "DELAY"));
    CLog::Log("AudioManager", fmt::format("Audio index {}", index));
}

} // namespace

void GameManagerBridgeBriscola::StartGame(GameManagerStartGameParameters* parameters) {
    // The base call comes first and also receives a null pointer; the counters are cleared
    // afterwards, so nothing it writes to them remains.
    SavingBridge::StartGame(parameters);
    if (!parameters)
        return;
    parameters->NumRoundsPlayed = 0;
    parameters->ConsecutiveGame = 0;
    parameters->TotalGamePlayed = 0;
}

void GameManagerBridgeBriscola::OnGameEvent(IGameManager*, const GameEventArgs& args) {
    using enum EGameEventType;
    LogEvent(args);
    const DataMap* values = args.Values();
    switch (args.TypeId) {
    // An event without values still creates scoreData, from an empty map.
    case GameOver_ScoreData: KeepScore(values ? *values : DataMap{}); break;
    case GameOver_SaveGame:
        if (values)
            SaveMatch(*values);
        break;
    case GameOver_PlayerWin:
    case GameOver_PlayerLost:
    case GameOver_PlayerTie:
    case GameOver_PlayerNewHand:
        // The points must be in the view model before OnGameOver, which may open the result view.
        ShowFinalPoints();
        OnGameOver();
        break;
    case PlaySound:
        if (values)
            PlayRequestedSound(*values);
        break;
    default: break;
    }
}

void GameManagerBridgeBriscola::KeepScore(const DataMap& points) {
    CLog::Log("Game", "*** Score data received! ***");
    const int pointsPlayer = NumberOf(points, "PLAYERPOINT");
    const int pointsFoe = NumberOf(points, "FOEPOINT");
    // A new object replaces the old one, so an experience stored earlier is lost if another score
    // event follows, while other holders of the old pointer keep their data.
    scoreData = std::make_shared<ScoreData>();
    scoreData->resultData = {ResultOf(pointsPlayer, pointsFoe), pointsPlayer, pointsFoe};
}

void GameManagerBridgeBriscola::SaveMatch(const DataMap& record) {
    // A save may come without a score event; this creates the object that the next line writes to.
    if (!scoreData)
        KeepScore({});
    scoreData->resultData.experience = NumberOf(record, "EXPERIENCE");
    SaveGame(record);
}

void GameManagerBridgeBriscola::ShowFinalPoints() const {
    // Without a score, a default result stands in, so the view model is overwritten rather than
    // left with the points of an earlier match.
    const GameResultData points = scoreData ? scoreData->resultData : GameResultData{};
    auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    result.ScorePlayer = points.playerPoints;
    result.ScoreFoe = points.foePoints;
}

void GameManagerBridgeBriscola::LeaveTable() const {
    engine::Flow::Send("Test", "WinLose");
}

} // namespace briscola
