#pragma once

#include "cardtable/match/GameManagerBridge.h"
#include "engine/core/Owner.h"

/// The half of a bridge that both games share. It saves a finished match on the backend, fills `WinLoseViewModel`
/// with what it earned, and leaves the table once the match is both over and saved.
class SavingBridge : public GameManagerBridge {
public:
    /// Forgets the last match, and ignores the answer to a save that is still under way. An override calls it first.
    void StartGame(GameManagerStartGameParameters* parameters) override;

protected:
    static int NumberOf(const DataMap& record, std::string_view key);

    /// `record` is the data of the event `GameOver_SaveGame`. A match that cannot be saved shows no rewards.
    void SaveGame(const DataMap& record);
    /// The event of the win, the loss or the tie has arrived.
    void OnGameOver();
    /// Sends the signal that opens the game's next view.
    virtual void LeaveTable() const = 0;

private:
    /// `answer` is null when the match was not saved.
    void OnGameSaved(std::shared_ptr<LevelupData> answer, int coins, int experience);
    void ShowAsCounted() const;
    void endMatchHandler() const;

    std::unique_ptr<engine::Owner> pendingSave_;
    bool gameOver_ = false;
    bool gameSaved_ = false;
};
