/*
 * Builds a logged-in app around the home page, the match and the summary, and gives tests short
 * verbs to drive it. Launch logs in through the event system first, then spawns the screens and
 * defines the flow between them. The nested listener carries out the device login, copies the
 * account into the player's globals, and notes the starts and ends of matches as lines of text for
 * tests to compare. The verbs that change the page run the tester for a fixed time afterwards, so
 * that a test reads a settled state.
 */
#include "screens/home/HomeTest.h"

#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/components/BackendAuthenticator.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "briscola/BriscolaTable.h"
#include "engine/io/Files.h"
#include "engine/views/Flow.h"
#include "main/EmbeddedTransport.h"
#include "scopa/ScopaTable.h"
#include "screens/home/HomePageScreen.h"
#include "screens/match/EndMatchScreen.h"
#include "screens/match/GameSingleScreen.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

#include <fmt/format.h>

namespace {

void DefineFlow() {
    std::vector<engine::FlowNode> nodes{
        {"HomePage", "", engine::FlowNode::Kind::Root}, {"GameSingle", ""}, {"EndMatch", ""}};
    // These names have no screen spawned in Launch, so each gets a scene with a bare view for its
    // transition to land on.
    for (const char* name : {"WinLose", "Settings", "Multiplayer", "PushToWin", "PushToWinGold"}) {
        engine::Scene::Create(name).Add<engine::View>(engine::Route{"HomePage", name}, "engine/Kit/View.qml");
        nodes.push_back({name, ""});
    }
    // Each row ties the two words given to Flow::Send to the node they lead to. The signals say
    // "Homepage" where the node is "HomePage", and the spelling has to match the sender.
    engine::Flow::Define(nodes, {{"", {"UI", "HomePage"}, "HomePage"},
                                 {"", {"UI", "PushToWin"}, "PushToWin"},
                                 {"", {"UI", "PushToWinGold"}, "PushToWinGold"},
                                 {"", {"Homepage", "StartGameSingle"}, "GameSingle"},
                                 {"", {"Homepage", "BackMultiplayer"}, "Multiplayer"},
                                 {"", {"Homepage", "Rejoin"}, "Multiplayer"},
                                 {"", {"GameSingle", "RestartGame"}, "GameSingle"},
                                 {"", {"GameSingle", "EndMatch"}, "EndMatch"},
                                 {"", {"GameSingle", "Settings"}, "Settings", true},
                                 {"", {"Test", "WinLose"}, "WinLose"}});
}

} // namespace

void HomeTest::RestOfApp::InitializeSession(BackendService& backend, StatusCallback onLoginState) {
    backend.Find<BackendAuthenticator>()->AuthenticateDevice(
        [onLoginState](ResponseType result, const auto&) { onLoginState(result); }, true);
}

void HomeTest::RestOfApp::Load(const std::shared_ptr<AccountDetailsData>& account) {
    GlobalsManager::Settings().SetCurrency1(account->currency1);
    GlobalsManager::Settings().SetCurrency2(account->currency2);
    GlobalsManager::Globals().SetTableData(account->tablesData);
}

// A free match gives "start free 0 0". The id goes to its own list, so that the lines can be
// compared with fixed text.
void HomeTest::RestOfApp::OnPlayStart(const std::string& table, const std::string& gameId, int stake, int, int,
                                      int gems, int) {
    heard.push_back(fmt::format("start {} {} {}", table, stake, gems));
    gameIds.push_back(gameId);
}

void HomeTest::RestOfApp::OnPlayEnd(const std::string& table, const std::string& gameId, int, int,
                                    const std::string& result, int, int, int, int, int) {
    heard.push_back(fmt::format("end {} {}", table, result));
    gameIds.push_back(gameId);
}

// These are reached through static accessors and outlive the fixture, so without the reset the
// next test would begin with this one's summary and shop.
HomeTest::~HomeTest() {
    BraincloudManager::ResetRTTCallback();
    UIViewExtensions::GetViewModel<EndMatchViewModel>() = {};
    UIViewExtensions::GetViewModel<ShopViewModel>() = {};
}

void HomeTest::Launch(Edition::Game game, const std::string& configJson) {
    Edition::SetCurrent(Edition(game));
    cloud = std::make_unique<platform::CloudClient>(MakeEmbeddedTransport(engine::Files::DataFolder(), configJson));
    // The listener must be subscribed before the login is raised below, or the request would not
    // reach it.
    EventSystem::Subscribe(&app);
    Spawn<BraincloudManager>("Client");
    Spawn<BraincloudBackendManager>("Backend");
    tester.Run(0.2);
    EventSystem::Raise(&IBackendLoginRequest::OnBackendLoginRequested);
    tester.Run(1);

    Spawn<TopBar>("TopBar").SetLoader(TopBar::CreateLoader(engine::Scene::Create("Loader")));
    home = &Spawn<HomePageScreen>("HomePage");
    match = &Spawn<GameSingleScreen>("GameSingle",
                                     Edition::Current().IsScopa() ? scopa::ScopaTable() : briscola::BriscolaTable());
    Spawn<EndMatchScreen>("EndMatch");
    DefineFlow();
    tester.Frame();
}

void HomeTest::GoHome() {
    engine::Flow::Send("UI", "HomePage");
    tester.Run(2);
}

// A failed ASSERT returns from this helper only; the calling test goes on.
void HomeTest::Press(std::string_view id) {
    ASSERT_TRUE(tester.Tap(id)) << id;
    tester.Run(0.5);
}

void HomeTest::SwipeToNextTable() {
    tester.Drag({340, 300}, {110, 300});
    tester.Run(1.5);
}

bool HomeTest::WaitForDeal() {
    return tester.RunUntil([] { return GameManager::instance && GameManager::instance->DescribeTable(); }, 15);
}
