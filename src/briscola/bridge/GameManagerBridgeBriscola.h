#pragma once

#include "cardtable/match/GameManagerBridge.h"
#include "ui/match/MatchSaver.h"

namespace briscola {

/// Turns a Briscola table's events into sounds, the saved result and the way to the result views, which open once the
/// match is both over and saved.
class GameManagerBridgeBriscola : public GameManagerBridge {
public:
    void Initialize() override {}
    void StartGame(GameManagerStartGameParameters* parameters) override;
    void OnGameEvent(IGameManager* sender, const GameEventArgs& args) override;

private:
    void KeepScore(const DataMap& points);
    void SaveMatch(const DataMap& record);
    void OnGameSaved(std::shared_ptr<LevelupData> answer);
    void OnMatchOver();
    void endMatchHandler() const;

    MatchSaver saver_;
    bool gameOver_ = false;
    bool gameSaved_ = false;
};

} // namespace briscola
