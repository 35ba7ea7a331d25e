#pragma once

#include "backend/braincloud/data/BraincloudDataManipulator.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/events/ProfileEvents.h"
#include "backend/contract/events/RewardEvents.h"
#include "backend/contract/events/SocialEvents.h"
#include "backend/contract/events/TableEvents.h"
#include "backend/contract/links/LoginLinks.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/SaveEvents.h"
#include "platform/cloud/CloudClient.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

using Lines = std::vector<std::string>;

/// Stands where the app would: it logs in by device, copies the account into the player's state, and notes each
/// answer of the bus as a line.
class StandInApp : public ILoginDecision,
                   public IGeneralSaveRequest,
                   public IBackendLoginResponse,
                   public IConnectionStatus,
                   public ITableCheckResponse,
                   public ITableRewardRespose,
                   public IDailyRewardsResponseCallbacks,
                   public ILuckyWheelResponseCallbacks,
                   public IBackendResponsePushWin,
                   public ILevelUpBonusResponseCallbacks,
                   public IFreeProductResponse,
                   public IChangeNicknameResponse,
                   public IEmailCheckRequest,
                   public ICheckMultiplayerResponseCallbacks {
public:
    void Note(std::string_view what, bool outcome);

    void InitializeSession(BackendService& backend, StatusCallback onLoginState) override;
    void Load(const std::shared_ptr<AccountDetailsData>& details) override;
    void Save() override {}

    void OnBackendLoginDataReceived(bool isOnline) override { Note("online", isOnline); }
    void ConnectionStatusBackend(bool isOnline) override { Note("backend", isOnline); }
    void ConnectionStatusInternet(bool isOnline) override { Note("internet", isOnline); }
    void OnTableIsValid(const TableCheckData& check) override;
    void OnTableRewardsRedeemResponse(bool isRedeemed, const std::map<std::string, int>& rewards) override;
    void OnDataResponse(bool isLoaded, const std::shared_ptr<DailyRewardsData>&) override {
        Note("calendar", isLoaded);
    }
    void OnRedeemResponse(bool isRedeemed, const std::shared_ptr<CurrentRewardData>&) override {
        Note("daily prize", isRedeemed);
    }
    void OnDataResponse(bool isLoaded, const std::shared_ptr<LuckyWheelData>& data) override;
    void OnRedeemResponse(bool isRedeemed, const LuckyWheelRewardData&) override { Note("spin", isRedeemed); }
    void ProcessResponse(const std::shared_ptr<PushWinData>& state) override { Note("wheel state", state != nullptr); }
    void OnRedeemResponse(bool isRedeemed) override { Note("level bonus", isRedeemed); }
    void OnDataResponse(bool isLoaded, const std::shared_ptr<EventResponseData>&) override {
        Note("free product", isLoaded);
    }
    void OnNicknameChanged(bool success, NicknameError error) override;
    void OnEmailSent(bool isEmailSent) override { Note("mail", isEmailSent); }
    void OnGameInProgress(const std::string& lobbyId) override { heard.push_back("rejoin " + lobbyId); }

    Lines heard;
    std::shared_ptr<AccountDetailsData> account;
    std::shared_ptr<LuckyWheelData> wheels;
    std::map<std::string, int> tableRewards;
};

/// The real backend layer and cloud client, by default in front of the real server core.
class BackendTest : public EngineTest {
protected:
    using Request = std::function<void()>;

    ~BackendTest() override;

    /// Runs the two start-up steps.
    void Start(std::unique_ptr<platform::CloudTransport> transport);
    /// `configJson` changes the server's configuration.
    void Start(const std::string& configJson = {});
    /// The same, followed by the login.
    void StartOnline(const std::string& configJson = {});

    /// Runs frames until every call has been answered, and gives the lines that were noted since the last time.
    Lines Settle();

    template <class Handler, class... Arguments>
    Lines Ask(Handler handler, Arguments&&... arguments) {
        EventSystem::Raise(handler, std::forward<Arguments>(arguments)...);
        return Settle();
    }

    /// Callbacks that note their outcome under a name.
    auto NoteResult(std::string name) {
        return [this, name](ResponseType result, const auto&...) { app.Note(name, result == ResponseType::Success); };
    }
    auto NoteValue(std::string name) {
        return [this, name](const auto& value) { app.Note(name, static_cast<bool>(value)); };
    }
    DoneCallback NoteCall(std::string line) {
        return [this, line] { app.heard.push_back(line); };
    }

    static BraincloudDataManipulator& Data() { return *FindBackendComponent<BraincloudDataManipulator>(); }
    /// The account as the server has it now.
    AccountDetailsData Account();
    std::shared_ptr<LevelupData> SaveWin(const std::string& table);

    /// Logs in another player, straight through the transport, and gives their id.
    std::string AddPlayer(const std::string& name);
    /// One call of such a player; gives the answer's "data".
    BCGSData CallAs(const std::string& name, std::string_view service, std::string_view operation, BCGSDictionary data);
    /// Has such a player meet the signed-in one in a random search, create their match with the server's deal as the
    /// owner's app does, and leave it at once, which loses it.
    void HostMatchWith(const std::string& name);

    FreshPlayerState player;
    StandInApp app;
    /// Every call that the app has sent.
    Lines sent;
    /// Calls that hold one of these keys get its value as their answer, and never reach the server.
    std::map<std::string, std::string> forgedAnswers;

private:
    class Tap;

    platform::CloudTransport* server_ = nullptr;
    std::unique_ptr<platform::CloudClient> cloud_;
    std::map<std::string, std::string> otherTokens_;
    std::vector<std::unique_ptr<platform::CloudTransport::Stream>> otherChannels_;
    int otherCalls_ = 0;
};
