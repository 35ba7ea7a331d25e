#pragma once

#include "ui/match/SavingBridge.h"

namespace briscola {

/// Turns a Briscola table's events into sounds, the saved result and the way to the result views, which open once the
/// match is both over and saved.
class GameManagerBridgeBriscola : public SavingBridge {
public:
    void Initialize() override {}
    void StartGame(GameManagerStartGameParameters* parameters) override;
    void OnGameEvent(IGameManager* sender, const GameEventArgs& args) override;

private:
    void KeepScore(const DataMap& points);
    void SaveMatch(const DataMap& record);
    void ShowFinalPoints() const;
    void LeaveTable() const override;
};

} // namespace briscola
