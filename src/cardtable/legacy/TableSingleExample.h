#pragma once

#include "cardtable/match/TableSingleController.h"
#include "engine/views/Controls.h"

/// Runs a Scopa table without the app around it, between a start and a stop button, and logs its events.
class TableSingleExample : public engine::Component, private IGameEventHandler {
public:
    TableSingleExample(TableGame game, engine::Button startButton, engine::Button stopButton);
    ~TableSingleExample() override;

    void StartGame();
    void StopGame();

protected:
    void Awake() override;
    void Start() override;

    virtual int NetworkId() const { return 0; }
    virtual void End(IGameManager& match) { match.StopGame(); }
    virtual std::string_view Describe(EGameEventType type) const { return GameEventDescription(type); }

private:
    void OnGameEvent(IGameManager* sender, const GameEventArgs& args) override;
    void ShowRunning(bool running);

    TableGame game_;
    engine::Button startButton_;
    engine::Button stopButton_;
    engine::Weak<IGameManager> gameManager_;
};

/// The same for a Briscola table.
class TableSingleControllerExample : public TableSingleExample {
public:
    using TableSingleExample::TableSingleExample;

protected:
    int NetworkId() const override { return 1; }
    void End(IGameManager& match) override { match.Dispose(); }
    std::string_view Describe(EGameEventType type) const override;
};
