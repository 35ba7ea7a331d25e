/*
 * Sends nearly the whole range of backend requests while the connection, the login or the answers
 * are broken, and checks that each one reports failure exactly once. AskOnTheBus raises the events
 * and AskDirectly calls the data interface; both note their answers in one shared list.
 * ExpectEveryRequestToFailOnce runs the two and compares that list after Settle. The tests differ
 * only in what they break beforehand, except the last, which checks a single malformed account.
 */
#include "backend/BackendTest.h"

#include "backend/contract/components/BackendHandlers.h"
#include "cardtable/tables/ConfigTables.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

/// Whoever asks the backend must hear back, once, however the call goes wrong.
class FailureTest : public BackendTest {
protected:
    // Everything here has to succeed before a test breaks the backend. The daily prize needs a
    // loaded calendar, and premium1 must be unlocked, or the table check would answer "locked"
    // instead of a network error.
    void SetUp() override {
        BackendTest::SetUp();
        StartOnline();
        Ask(&IDailyRewardsRequestCallbacks::OnDataRequest);
        ConfigTables::GetTableData("premium1")->isUnlocked = true;
    }

    void AskOnTheBus() {
        const OpponentData rival{.id = "rival"};
        // Turns an answer that may be empty into a yes or no, so an empty answer counts as a
        // failure that was heard.
        const auto noteEmpty = [this](const char* name) {
            return [this, name](const auto& answer) { app.Note(name, !answer.empty()); };
        };
        // The board is dereferenced without a check, so a failed request still has to deliver a
        // board object, just one without entries.
        const auto noteBoard = [this](const auto& board) { app.Note("board", !board->entries.empty()); };

        EventSystem::Raise(&ITableCheckRequest::OnCheckTable, "premium1");
        EventSystem::Raise(&ITableRewardRequest::OnTableRewardRedeemRequest, *ConfigTables::GetTableData("premium1"));
        EventSystem::Raise(&IDailyRewardsRequestCallbacks::OnDataRequest);
        EventSystem::Raise(&IDailyRewardsRequestCallbacks::OnRedeemRequest);
        EventSystem::Raise(&ILuckyWheelRequestCallbacks::OnRedeemRequest, LuckyWheelRewardData(1, 500, 0, false));
        EventSystem::Raise(&IBackendRequestPushWin::RequestPushWinData);
        EventSystem::Raise(&ILevelUpBonusRequestCallbacks::OnRedeemRequest);
        EventSystem::Raise(&IFreeProductRequest::OnDataRequest);
        EventSystem::Raise(&IBackendRequestRedeemOneTimeReward::RedeemReward, "welcomeGift", NoteValue("gift"));
        EventSystem::Raise(&IChangeNicknameRequest::OnChangeNickname, "Ada", true);
        EventSystem::Raise(&IEmailSendRequest::OnSendEmail, "", "Hello");
        // Only the call itself is noted, because this request has no separate sign of failure: the
        // line "lists" must appear once.
        EventSystem::Raise(&IGetOpponentsDataCallback::GetOpponentsData, NoteCall("lists"));
        EventSystem::Raise(&IGetOpponentsDataCallback::SearchUserData, "Ada",
                           [this](const auto& found) { app.Note("search", found.has_value()); });
        EventSystem::Raise(&IGetOpponentsDataCallback::SendFriendship, "rival", "Rival", noteEmpty("friendship"));
        EventSystem::Raise(&ISetOpponentStatus::SetFavouriteOpponent, rival, NoteValue("add"));
        EventSystem::Raise(&ISetOpponentStatus::RemoveBlockedOpponent, rival, NoteValue("remove"));
        EventSystem::Raise(&ILeaderboardMpRequest::RequestData, noteBoard);
        EventSystem::Raise(&IUserLeaderboardDataRequest::RequestData, noteBoard);
        EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
    }

    void AskDirectly() {
        Data().SaveGame(NoteValue("save"), {.tableType = "free"});
        Data().MultipliedReward(NoteValue("multiplier"), 1, 1);
        Data().GetRewardSelector(NoteResult("selector"), "free");
        Data().GetProducts(NoteResult("products"));
        Data().GetGlobalEntities("shopCategories", NoteResult("entities"));
        Data().GetLobbies(NoteResult("lobbies"));
        // Success and failure have separate callbacks here. Only "deck no" is expected, so calling
        // both would add a line and fail the comparison.
        Data().SetFavouriteDeck("notturne", NoteCall("deck yes"), NoteCall("deck no"));
        Data().RequestDownloadableContent("notturne_uv", NoteValue("download"), NoteCall("download no"));
        // The first argument is noted as it comes, which is why the expected list holds a bare
        // "false" for this request.
        Data().CheckForNewVersion([this](const std::string& update, auto, auto) { app.heard.push_back(update); });
        CurrentBackend()->MigrateData("old", NoteValue("migration"));
    }

    void ExpectEveryRequestToFailOnce() {
        // Taken before any request, to show afterwards that no failed reward or payment touched
        // the coins on the device.
        const int coins = GlobalsManager::Settings().Currency1();
        AskOnTheBus();
        AskDirectly();
        // The order of the answers is left open, but their number is not: a missing or repeated
        // line fails. "board no" stands twice because two different leaderboards are asked.
        EXPECT_THAT(Settle(), UnorderedElementsAreArray({"premium1 network error",
                                                         "table reward no",
                                                         "calendar no",
                                                         "daily prize no",
                                                         "spin no",
                                                         "wheel state no",
                                                         "level bonus no",
                                                         "free product no",
                                                         "gift no",
                                                         "nickname error 0",
                                                         "mail no",
                                                         "lists",
                                                         "search no",
                                                         "friendship no",
                                                         "add no",
                                                         "remove no",
                                                         "board no",
                                                         "board no",
                                                         "online no",
                                                         "save no",
                                                         "multiplier no",
                                                         "selector no",
                                                         "products no",
                                                         "entities no",
                                                         "lobbies no",
                                                         "deck no",
                                                         "download no",
                                                         "false",
                                                         "migration no"}));
        EXPECT_EQ(GlobalsManager::Settings().Currency1(), coins);
        EXPECT_EQ(GlobalsManager::Globals().PushWinWheelCountdown, -10);
    }
};

TEST_F(FailureTest, WithoutANetwork) {
    platform::Cloud().Link().SetNetwork(platform::Network::Down);
    ExpectEveryRequestToFailOnce();
}

TEST_F(FailureTest, WithoutALogin) {
    // SetUp has already logged in, so the login is dropped here while the calendar and the
    // unlocked table stay in the app.
    CurrentBackend()->Reset();
    ExpectEveryRequestToFailOnce();
}

TEST_F(FailureTest, WhenTheScriptsRefuse) {
    // The call itself succeeds with status 200 and the refusal sits inside the response, so
    // looking at the status alone would take it for a success.
    forgedAnswers["script"] = R"({"status":200,"data":{"response":{"error":"no","scriptData":{}}}})";
    ExpectEveryRequestToFailOnce();
}

TEST_F(FailureTest, WhenTheAnswersHoldNoResponse) {
    // Here the status is good too, but there is no response to unwrap and no error text to find.
    forgedAnswers["script"] = R"({"status":200,"data":{}})";
    ExpectEveryRequestToFailOnce();
}

TEST_F(FailureTest, AnAccountOfTheWrongShapeMeansOffline) {
    // An empty scriptData arrives without any error, so the app can notice the trouble only by the
    // fields it lacks.
    forgedAnswers["AccountDetailsRequest"] = R"({"status":200,"data":{"response":{"scriptData":{}}}})";
    EXPECT_THAT(Ask(&IBackendDataRequest::OnBackendDataRequest), ElementsAre("online no"));
}

} // namespace
