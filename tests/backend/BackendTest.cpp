/*
 * Drives the backend layer over the event bus and turns its answers into lines of text that a test
 * can compare. Start() puts a Tap between the cloud client and the server, then adds the two
 * managers; until it has run there is neither a client nor a server to talk to. After a request,
 * Settle() runs frames until the client rests and hands over what StandInApp has noted. Other
 * players bypass the client and the Tap: CallAs() speaks to the server's transport directly, with
 * a token kept for each name.
 */
#include "backend/BackendTest.h"

#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/components/BackendAuthenticator.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "main/EmbeddedTransport.h"
#include "support/RulesPlay.h"
#include "support/ServerProcess.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Note("online", true) gives "online yes", the line that StartOnline() looks for.
void StandInApp::Note(std::string_view what, bool outcome) {
    heard.push_back(fmt::format("{} {}", what, outcome ? "yes" : "no"));
}

void StandInApp::InitializeSession(BackendService& backend, StatusCallback onLoginState) {
    backend.Find<BackendAuthenticator>()->AuthenticateDevice(
        [onLoginState](ResponseType result, const auto&) { onLoginState(result); }, true);
}

// The record is kept for Account(), while the copies bring the global settings and tables up to
// date.
void StandInApp::Load(const std::shared_ptr<AccountDetailsData>& details) {
    account = details;
    UserSettings& settings = GlobalsManager::Settings();
    settings.ProfileId = details->userId;
    settings.SetUserName(details->username);
    settings.SetCurrency1(details->currency1);
    settings.SetCurrency2(details->currency2);
    GlobalsManager::Globals().SetTableData(details->tablesData);
}

void StandInApp::OnTableIsValid(const TableCheckData& check) {
    // The error type's number is the index here, so the words must stand in the order of the enum
    // and cover its values.
    constexpr const char* kVerdicts[] = {"admitted", "too poor", "network error", "locked"};
    heard.push_back(check.tableCode + " " + kVerdicts[static_cast<int>(check.errorType)]);
}

void StandInApp::OnTableRewardsRedeemResponse(bool isRedeemed, const std::map<std::string, int>& rewards) {
    tableRewards = rewards;
    Note("table reward", isRedeemed);
}

void StandInApp::OnDataResponse(bool isLoaded, const std::shared_ptr<LuckyWheelData>& data) {
    wheels = data;
    Note("wheels", isLoaded);
}

void StandInApp::OnNicknameChanged(bool success, NicknameError error) {
    heard.push_back(success ? "nickname yes" : fmt::format("nickname error {}", static_cast<int>(error)));
}

class BackendTest::Tap : public platform::CloudTransport {
public:
    Tap(BackendTest& test, std::unique_ptr<CloudTransport> server) : test_(test), server_(std::move(server)) {}

    void Post(const std::string& accessToken, const std::string& call, AnswerHandler onAnswer) override {
        // Recorded before the forged answers are tried, so a call that never reaches the server is
        // listed in `sent` as well.
        test_.sent.push_back(call);
        // Markers are tried in the map's sorted order, and the first one found anywhere in the
        // call's text decides. Its answer is given before Post() returns.
        for (const auto& [marker, answer] : test_.forgedAnswers) {
            if (call.find(marker) != std::string::npos)
                return onAnswer(answer);
        }
        server_->Post(accessToken, call, std::move(onAnswer));
    }

    std::unique_ptr<Stream> OpenEvents(const std::string& accessToken, EventHandlers handlers) override {
        return server_->OpenEvents(accessToken, std::move(handlers));
    }

    void Download(const std::string& path, AnswerHandler onAnswer) override {
        server_->Download(path, std::move(onAnswer));
    }

private:
    BackendTest& test_;
    std::unique_ptr<CloudTransport> server_;
};

// The callback and the tables are static and would otherwise carry over into the next test.
BackendTest::~BackendTest() {
    BraincloudManager::ResetRTTCallback();
    ConfigTables::dictTables.clear();
}

void BackendTest::Start(std::unique_ptr<platform::CloudTransport> transport) {
    // Taken before the transport is moved away; it stays valid as long as `cloud_`, which owns the
    // Tap and through it the transport.
    server_ = transport.get();
    cloud_ = std::make_unique<platform::CloudClient>(std::make_unique<Tap>(*this, std::move(transport)));
    // The app listens before the managers exist, so that it misses nothing they raise while
    // starting. Settle() below then drops those lines, and the first Ask() gives only its own.
    EventSystem::Subscribe(&app);
    engine::Scene::Create("Client").Add<BraincloudManager>();
    engine::Scene::Create("Backend").Add<BraincloudBackendManager>();
    Settle();
}

void BackendTest::Start(const std::string& configJson) {
    nlohmann::json config = nlohmann::json::parse(kResultsAtOnce);
    // A merge patch replaces the keys it names, removes those it sets to null and keeps the rest.
    // Empty text is left out because it is not JSON and would make the parser throw.
    if (!configJson.empty())
        config.merge_patch(nlohmann::json::parse(configJson));
    Start(MakeEmbeddedTransport(engine::Files::DataFolder(), config.dump()));
}

void BackendTest::StartOnline(const std::string& configJson) {
    Start(configJson);
    ASSERT_THAT(Ask(&IBackendLoginRequest::OnBackendLoginRequested), testing::Contains("online yes"));
}

Lines BackendTest::Settle() {
    constexpr int kMostFrames = 10'000;
    constexpr int kQuietFrames = 3;
    // Rest means three idle frames in a row. One idle frame is not enough, as a later frame may
    // still send a call; each busy frame sets the count back to 0.
    for (int frame = 0, quiet = 0; quiet < kQuietFrames; ++frame) {
        // A client that never rests fails the test here instead of hanging it; the lines heard so
        // far are still returned.
        if (frame == kMostFrames) {
            ADD_FAILURE() << "The cloud client never came to rest";
            break;
        }
        if (cloud_->Link().IsWaitingForServer())
            runtime.ServeEvents(std::chrono::milliseconds(10));
        else
            runtime.Step();
        quiet = cloud_->IsIdle() ? quiet + 1 : 0;
    }
    // The exchange empties the list, so each line is handed over once.
    return std::exchange(app.heard, {});
}

AccountDetailsData BackendTest::Account() {
    // Without the reset, an account from an earlier request would pass for the answer to this one.
    app.account.reset();
    Ask(&IBackendDataRequest::OnBackendDataRequest);
    EXPECT_TRUE(app.account);
    return app.account ? *app.account : AccountDetailsData();
}

std::shared_ptr<LevelupData> BackendTest::SaveWin(const std::string& table) {
    std::shared_ptr<LevelupData> result;
    Data().GetRewardSelector({}, table);
    Data().SaveGame([&result](std::shared_ptr<LevelupData> saved) { result = std::move(saved); },
                    {.tableType = table, .playerScore = 80, .foeScore = 40, .won = 1, .score = 40, .experience = 160});
    // The callback writes to a local variable, so the answer has to arrive before the return. If
    // none comes, the result stays null.
    Settle();
    return result;
}

std::string BackendTest::AddPlayer(const std::string& name) {
    const BCGSData login =
        CallAs(name, "authentication", "universal", {{"id", name}, {"token", "secret"}, {"forceCreate", true}});
    // Later calls under this name send this token. The login above went out with an empty one,
    // which the map creates on first use.
    otherTokens_[name] = login.GetString("accessToken");
    const BCGSDictionary rename{{"newName", name}, {"forFree", true}};
    CallAs(name, "script", "run", {{"name", "events/CHANGE_NAME"}, {"body", rename}});
    return login.GetString("userId");
}

void BackendTest::HostMatchWith(const std::string& name) {
    std::string lobbyId;
    int seed = 0;
    const auto onEvent = [&lobbyId, &seed](const std::string& text) {
        const BCGSData event(text);
        if (event.GetString("operation") != "MEMBER_JOIN")
            return;
        const BCGSData data = event.GetObject("data").value_or(BCGSData());
        lobbyId = data.GetString("lobbyId");
        seed = data.GetObject("lobby").value_or(BCGSData()).GetInt("seed").value_or(0);
    };
    // The channel opens before the search, because the lobby's id and seed are learnt only from
    // the join event it delivers.
    otherChannels_.push_back(server_->OpenEvents(otherTokens_[name], {.onEvent = onEvent, .onClosed = {}}));
    runtime.Step();
    CallAs(name, "lobby", "find", {{"extra", BCGSDictionary{{"seed", 7}}}});
    platform::Cloud().Lobby().FindOrCreateLobby({}, {}, {});
    Settle();
    platform::Cloud().Lobby().UpdateReady(lobbyId, true, "", {});
    Settle();
    CallAs(name, "lobby", "ready", {{"lobbyId", lobbyId}, {"isReady", true}});
    const BCGSDictionary me{{"id", platform::Cloud().ProfileId()}};
    // The deal follows the seed that came with the lobby, not the 7 sent along with the search.
    const BCGSDictionary deal{{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}};
    CallAs(name, "match", "create", {{"opponents", BCGSValue::List{me}}, {"state", deal}});
    // The other leaves at once, so the match is won here once it can have been played.
    CallAs(name, "match", "abandon", {{"matchId", lobbyId}});
}

BCGSData BackendTest::CallAs(const std::string& name, std::string_view service, std::string_view operation,
                             BCGSDictionary data) {
    const BCGSData call(
        BCGSDictionary{{"service", service}, {"operation", operation}, {"data", data}, {"number", ++otherCalls_}});
    // Shared with the handler, so that the text has a place even if the transport holds the
    // handler beyond this call.
    const auto answer = std::make_shared<std::string>();
    server_->Post(otherTokens_[name], call.JSON(), [answer](std::optional<std::string> text) { *answer = *text; });
    runtime.Step();
    // Without an answer after the one step above, the text is still empty and this check fails
    // too.
    EXPECT_EQ(BCGSData(*answer).GetInt("status"), 200) << *answer;
    return BCGSData(*answer).GetObject("data").value_or(BCGSData());
}
