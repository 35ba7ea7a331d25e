#pragma once

#include "cardtable/match/GameManagerBridge.h"
#include "cardtable/match/IGameManager.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

enum class ETableControllerType { Scopa, Briscola };

/// A game as the table controller needs it. Each game's module offers one.
struct TableGame {
    ETableControllerType type = ETableControllerType::Briscola;
    /// `owner` outlives the bridge.
    std::function<std::unique_ptr<GameManagerBridge>(engine::Component& owner)> makeBridge;
    /// Fills an empty, active object with the whole table, its match controller included.
    std::function<void(engine::SceneObject& root)> buildTable;
    /// Checks the snapshot of a match to rejoin and keeps it for the next start. Empty for a game that has none.
    std::function<bool(const std::string& snapshot)> acceptSnapshot;
};

/// Builds the game's table into `root` and gives its match controller; empty when it has none.
engine::Weak<IGameManager> BuildTableOf(const TableGame& game, engine::SceneObject& root);

/// Runs one card table for the match view: it keeps the game's bridge, builds a table for each match or hand and
/// forwards the view's commands to that table's controller. Without a controller, the commands do nothing.
class TableSingleController : public engine::Component {
public:
    explicit TableSingleController(TableGame game);
    ~TableSingleController() override;

    /// Creates the bridge.
    void Initialize();
    /// Builds a table unless one is still connected, and starts a match or hand on it.
    void StartGame(GameManagerStartGameParameters parameters);
    /// Lets the match deal, once the reward selector is done.
    void ContinueStartGame();
    void PauseGame();
    void ResumeGame();
    void GameOver(int scorePlayer, int scoreFoe);
    void EndNow();
    void ShowPoints(bool enable);
    void StopGame();
    /// Disconnects the table. Its objects stay until the caller destroys `Table()`.
    void Dispose();

    ETableControllerType TableType() const { return game_.type; }
    IGameManager* GetGameManager() const { return gameManager_.Get(); }
    /// The root of the table built last, a top object of the active scene.
    engine::Weak<engine::SceneObject> Table() const { return table_; }
    /// How the last hand was started, with the counters that the bridge filled in.
    const GameManagerStartGameParameters& LastStart() const { return lastStart_; }
    std::shared_ptr<ScoreData> GetScoreData() const { return bridge_ ? bridge_->scoreData : nullptr; }
    std::shared_ptr<LevelupData> GetLevelUpData() const { return bridge_ ? bridge_->levelUpData : nullptr; }

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildTable();

    TableGame game_;
    GameManagerStartGameParameters lastStart_;
    std::unique_ptr<GameManagerBridge> bridge_;
    engine::Weak<IGameManager> gameManager_;
    engine::Weak<engine::SceneObject> table_;
};
