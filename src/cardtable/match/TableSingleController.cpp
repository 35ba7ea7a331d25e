/*
 * Keeps one connected table at a time and stands between the view, the match controller on the
 * table and the bridge that listens to that controller's events. StartGame() makes the bridge on
 * first use, builds a table when no controller is connected, and starts the bridge before the
 * match controller. Commands such as PauseGame() go straight to the controller through a weak
 * reference and do nothing once it is empty. After Dispose() has cut the connection, the next
 * StartGame() builds a fresh table.
 */
#include "cardtable/match/TableSingleController.h"

#include "cardtable/layout/CardTapInput.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/scene/Scene.h"
#include "foundation/log/CLog.h"
#include "foundation/util/Util.h"

#include <fmt/format.h>

engine::Weak<IGameManager> BuildTableOf(const TableGame& game, engine::SceneObject& root) {
    game.buildTable(root);
    auto* controller = root.GetInChildren<GameManager>();
    return controller ? engine::Weak<IGameManager>(controller, *controller) : nullptr;
}

TableSingleController::TableSingleController(TableGame game) : game_(std::move(game)) {}

TableSingleController::~TableSingleController() {
    // Unsubscribes the bridge while it still exists, since the members are destroyed only after
    // this body.
    Dispose();
}

void TableSingleController::Awake() {
    Util::CalculateAspectRatio();
}

void TableSingleController::Start() {
    // An online match may have begun in the frame that created this controller.
    if (gameManager_)
        return;
    HandleNetwork::MY_NETWORK_ID = 1;
    HandleNetwork::SINGLE_PLAYER = true;
    CardTapInput::lockInput = false;
}

void TableSingleController::Initialize() {
    if (bridge_)
        return;
    bridge_ = game_.makeBridge(*this);
    bridge_->Initialize();
}

void TableSingleController::StartGame(GameManagerStartGameParameters parameters) {
    CLog::Log("Game", fmt::format("Start Game Controller {}, {}", HandleNetwork::SINGLE_PLAYER ? "True" : "False",
                                  HandleNetwork::MY_NETWORK_ID));
    Initialize();
    if (!gameManager_)
        BuildTable();
    // The bridge goes first because it may fill in counters through the pointer; the kept copy and
    // the match controller then both get the completed parameters.
    bridge_->StartGame(&parameters);
    lastStart_ = parameters;
    if (gameManager_)
        gameManager_->StartGame(HandleNetwork::SINGLE_PLAYER, HandleNetwork::MY_NETWORK_ID, parameters);
}

void TableSingleController::BuildTable() {
    // A table that is still waiting to be destroyed would show through the new one.
    if (table_) {
        table_->SetActive(false);
        table_->Destroy();
    }
    table_ = engine::Scene::Create("Table");
    gameManager_ = BuildTableOf(game_, *table_);
    if (!gameManager_)
        return;
    gameManager_->SetOpponentContainer(&table_->CreateChild("OpponentContainer"));
    gameManager_->Events().Subscribe(*bridge_);
}

void TableSingleController::ContinueStartGame() {
    if (gameManager_)
        gameManager_->CompleteInitGame();
}

void TableSingleController::PauseGame() {
    if (gameManager_)
        gameManager_->PauseGame();
}

void TableSingleController::ResumeGame() {
    if (gameManager_)
        gameManager_->ResumeGame();
}

void TableSingleController::GameOver(int scorePlayer, int scoreFoe) {
    if (gameManager_)
        gameManager_->GameOver(scorePlayer, scoreFoe);
}

void TableSingleController::EndNow() {
    if (gameManager_)
        gameManager_->EndNow();
}

void TableSingleController::ShowPoints(bool enable) {
    if (gameManager_)
        gameManager_->ShowPoints(enable);
}

void TableSingleController::StopGame() {
    // Disposes the match controller only; the bridge stays subscribed until this class's own
    // Dispose() runs.
    if (gameManager_)
        gameManager_->Dispose();
}

void TableSingleController::Dispose() {
    if (!gameManager_)
        return;
    // `bridge_` is set whenever `gameManager_` is, because StartGame() calls Initialize() before
    // it builds a table.
    gameManager_->Events().Unsubscribe(*bridge_);
    gameManager_->SetOpponentContainer(nullptr);
    gameManager_ = nullptr;
}
