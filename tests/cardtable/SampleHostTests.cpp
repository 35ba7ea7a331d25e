/*
 * Runs the sample controller on a table whose parts a decoupler adds by name, then checks that a
 * game event reaches the log.
 */
#include "cardtable/TestTable.h"

#include "cardtable/legacy/DecouplerBase.h"
#include "cardtable/legacy/TableSingleExample.h"

using SampleHost = CardTableTest;

TEST_F(SampleHost, RunsATableThatADecouplerAssemblesAndLogsItsEvents) {
    const DecouplerBase::Makers makers{
        {"layout", [](engine::SceneObject& object) { object.Add<TestLayout>(); }},
        {"match", [](engine::SceneObject& object) { object.Add<TestMatch>(*object.Get<TestLayout>()); }}};
    const TableGame game{.buildTable = [&](engine::SceneObject& root) {
        root.Add<DecouplerTableSingle>(true, std::vector<std::string>{"layout", "match"}, makers);
    }};
    auto& host = Spawn<TableSingleControllerExample>("host", game, engine::Button(), engine::Button());
    tester.Frame();
    host.StartGame();
    ASSERT_TRUE(GameManager::IsMatchRunning());

    // Capturing starts before the event is raised, since its line is looked for in this capture.
    const engine::Console::Capture console;
    Match().Events().Invoke(EGameEventType::GameOver_LevelUp, "LEVEL");
    EXPECT_TRUE(console.Contains("Game Event Received: GameOver Level Up (TypeId 2, SubId: 'LEVEL')"));
}
