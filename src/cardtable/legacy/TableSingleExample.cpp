/*
 * Ties two buttons to a table that is built when the object starts. Awake binds the buttons, Start
 * builds the table and subscribes to its events, and the destructor ends that subscription. The
 * table is held weakly, so it is tested before each use.
 */
#include "cardtable/legacy/TableSingleExample.h"

#include "cardtable/layout/CardTapInput.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "foundation/util/Util.h"

#include <fmt/format.h>

TableSingleExample::TableSingleExample(TableGame game, engine::Button startButton, engine::Button stopButton)
    : game_(std::move(game)), startButton_(std::move(startButton)), stopButton_(std::move(stopButton)) {}

TableSingleExample::~TableSingleExample() {
    if (gameManager_)
        gameManager_->Events().Unsubscribe(*this);
}

void TableSingleExample::Awake() {
    startButton_.OnClick(*this, [this] { StartGame(); });
    stopButton_.OnClick(*this, [this] { StopGame(); });
    // Until the first click only the start button shows; from then on the two take turns.
    ShowRunning(false);
    Util::CalculateAspectRatio();
}

void TableSingleExample::Start() {
    ConfigTables::DefaultTableFreeData();
    CardTapInput::lockInput = false;
    gameManager_ = BuildTableOf(game_, Object().CreateChild("Table"));
    if (gameManager_)
        gameManager_->Events().Subscribe(*this);
}

void TableSingleExample::StartGame() {
    // NetworkId is virtual, as is End below: this class starts with 0 and ends with StopGame, the
    // derived one starts with 1 and ends with Dispose.
    if (gameManager_)
        gameManager_->StartGame(true, NetworkId(), std::nullopt);
    ShowRunning(true);
}

void TableSingleExample::StopGame() {
    if (gameManager_)
        End(*gameManager_);
    ShowRunning(false);
}

void TableSingleExample::ShowRunning(bool running) {
    startButton_.SetVisible(!running);
    stopButton_.SetVisible(running);
}

void TableSingleExample::OnGameEvent(IGameManager*, const GameEventArgs& args) {
    engine::Console::Info(fmt::format("Game Event Received: {} (TypeId {}, SubId: '{}')", Describe(args.TypeId),
                                      static_cast<int>(args.TypeId), args.SubId));
}

// Only these four kinds get their own wording; the rest read as they do in the base class.
std::string_view TableSingleControllerExample::Describe(EGameEventType type) const {
    switch (type) {
    case EGameEventType::GameOver_ScoreData: return "GameOver Score Data";
    case EGameEventType::GameOver_SaveGame: return "GameOver Save Game";
    case EGameEventType::GameOver_LevelUp: return "GameOver Level Up";
    case EGameEventType::GameOver_NewHand: return "GameOver New Hand";
    default: return GameEventDescription(type);
    }
}
