/*
 * Checks what the app asks of the backend and what both sides hold afterwards, for the profile,
 * friends, leaderboards, invitations, messages, content and mails. A test goes online, then makes
 * requests either through Ask, which hands back what the callbacks noted, or through Data()
 * followed by Settle, which hands back the notes of the requests made before it. The device's
 * state is read from GlobalsManager and the server's from Account(), so that the two can be
 * compared. The last request made is sent.back(), so a check on it must come before another
 * request goes out.
 */
#include "backend/BackendTest.h"

#include "backend/contract/links/MessageLinks.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "foundation/events/ShareEvents.h"
#include "foundation/util/OVUtils.h"

#include <fstream>
#include <sstream>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// The code is RR followed by the id up to its first dash, in capitals: ab12-cd34 gives RRAB12. An
// id without a dash is used whole, because find then returns npos.
std::string ReferralCodeOf(const std::string& profileId) {
    return "RR" + engine::Text::Upper(profileId.substr(0, profileId.find('-')));
}

// Adds to the backend fixture a way to read the mails that the server would have sent.
class ProfileTest : public BackendTest {
protected:
    /// Takes the one mail out of the server's outbox.
    static std::string TakeMail() {
        // Takes the first entry that the folder lists, so a mail must be there already: in an
        // empty folder the iterator is at its end and may not be read.
        const auto file = std::filesystem::directory_iterator(engine::Files::DataFolder() / "outbox")->path();
        std::stringstream mail;
        // The input stream is a temporary, so the file is closed again at the end of this
        // statement, before it is removed. Some platforms refuse to remove an open file.
        mail << std::ifstream(file).rdbuf();
        // With the mail gone, the next call in the same test reads the mail sent after it.
        std::filesystem::remove(file);
        return mail.str();
    }
};

TEST_F(ProfileTest, ChoicesComeBackUnchangedWhateverTheyHold) {
    StartOnline();
    // The quote and comma would end the JSON string early and switch the chat off again if the
    // name were pasted in without escaping, and the closing backslash would swallow the quote
    // after it. The chat is turned on in the next line, so such a leak shows in the account below.
    const std::string deck = R"(è","userChatEnabled":"false\)";
    Data().SetChatSettings(true, {}, {});
    Data().SetFavouriteDeck(deck, NoteCall("saved"), NoteCall("failed"));
    Data().SetGameRules("re bello", "LONG", {}, {});
    Data().SetProfileAvatar("newAvatar_03", {}, {});
    // The server turns this frame down, which shows that a refusal reaches the second callback and
    // leaves the other choices alone.
    Data().SetProfileFrame("frame_8", NoteCall("saved"), NoteCall("failed"));
    Data().SaveRatingOnServer(5);
    // The notes come in the order of the requests: the deck is saved, the frame fails. The
    // requests with empty callbacks leave no note.
    EXPECT_THAT(Settle(), ElementsAre("saved", "failed"));
    // This holds because the rating is the last request made above.
    EXPECT_THAT(sent.back(), HasSubstr(R"({"type":"STD","ratedAndroid":"5","segments":{"GAME":"BRISCOLA"}})"));
    EXPECT_TRUE(GlobalsManager::Settings().has_rated_android);

    const AccountDetailsData account = Account();
    // Read from the account and not from the device, so this proves what the server stored, down
    // to the quotes and the backslash in the deck's name.
    EXPECT_THAT((Lines{account.favouriteDeck, account.gameRules, account.pointsType, account.avatarName}),
                ElementsAre(deck, "re bello", "LONG", "newAvatar_03"));
    EXPECT_TRUE(account.isOnlineChatEnabled);
    EXPECT_TRUE(account.has_rated_android);
}

// One player goes through the refusals first and then a free, a paid and an unpaid change, so the
// order of the calls decides the name and the balance at the end.
TEST_F(ProfileTest, ANicknameIsFreeOrPaidOrRefusedWithAReason) {
    StartOnline(R"({"startingBalance":{"coins":2000}})");
    // Passes the name and whether the change is free, and returns the notes of that one request.
    const auto rename = [this](const char* name, bool forFree) {
        return Ask(&IChangeNicknameRequest::OnChangeNickname, name, forFree);
    };

    // The numbers of NicknameError: too short, too long, a hidden character.
    EXPECT_THAT(rename("x", true), ElementsAre("nickname error 3"));
    // The text is 25 characters long, spaces and punctuation included.
    EXPECT_THAT(rename("Twenty-five letters long!", true), ElementsAre("nickname error 4"));
    // U+202E reverses the direction of the text after it and has no shape of its own, so the name
    // would look like plain Ada.
    EXPECT_THAT(rename("Ada\u202E", true), ElementsAre("nickname error 5"));
    EXPECT_THAT(rename("Ada", true), ElementsAre("nickname yes"));
    EXPECT_THAT(rename("Bice", false), ElementsAre("nickname yes"));
    // Carla comes after Bice has been paid for. She is refused, so the name stays Bice and the
    // price is missing from the 2000 coins just once.
    EXPECT_THAT(rename("Carla", false), ElementsAre("nickname error 1"));
    EXPECT_EQ(GlobalsManager::Settings().UserName(), "Bice");
    EXPECT_EQ(GlobalsManager::Settings().Currency1(), 2000 - Constants::PRICE_CHANGE_USERNAME);
    // The device and the server must agree on the balance, hence the same sum for both.
    EXPECT_EQ(Account().currency1, 2000 - Constants::PRICE_CHANGE_USERNAME);
}

// The device asks for each change as a free one, but what counts afterwards is the server's
// answer.
TEST_F(ProfileTest, TheDeviceAdoptsTheNicknameAndThePriceThatTheServerSettledOn) {
    StartOnline();
    for (const char* name : {"Ada", "Bice", " Carla "})
        EXPECT_THAT(Ask(&IChangeNicknameRequest::OnChangeNickname, name, true), ElementsAre("nickname yes"));

    // Read before the account is asked for, so the figure compared is the one that the three
    // changes left on the device.
    const int coinsOnDevice = GlobalsManager::Settings().Currency1();
    // The name was sent with a space on either side, and the device must show it without them.
    EXPECT_EQ(GlobalsManager::Settings().UserName(), "Carla");
    EXPECT_EQ(coinsOnDevice, Account().currency1);
}

TEST_F(ProfileTest, PlayersAreFoundListedAndRemoved) {
    // With room for one friend, adding Ada fills the list, and Bice can show the refusal.
    StartOnline(R"({"maxFriends":1})");
    const std::string adaId = AddPlayer("Ada");
    const OpponentData bice{.id = AddPlayer("Bice")};
    std::vector<OpponentData> found;
    Ask(&IGetOpponentsDataCallback::SearchUserData, "Ada", [&found](const auto& players) { found = players.value(); });
    // An assertion, since found[0] is read from here on and an empty list must stop the test.
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].id, adaId);

    EXPECT_THAT(Ask(&ISetOpponentStatus::SetFavouriteOpponent, found[0], NoteValue("add")), ElementsAre("add yes"));
    // The limit of one friend is reached, so this is refused. Blocking the same player in the next
    // line works, because blocked players do not count towards it.
    EXPECT_THAT(Ask(&ISetOpponentStatus::SetFavouriteOpponent, bice, NoteValue("add")), ElementsAre("add no"));
    EXPECT_THAT(Ask(&ISetOpponentStatus::SetBlockedOpponent, bice, NoteValue("add")), ElementsAre("add yes"));
    // A reference, so the checks below see what the later request writes into the lists.
    const UserGlobals& lists = GlobalsManager::Globals();
    EXPECT_THAT(Ask(&IGetOpponentsDataCallback::GetOpponentsData, NoteCall("done")), ElementsAre("done"));
    EXPECT_TRUE(lists.IsOpponentFavourite(adaId) && lists.IsOpponentBlocked(bice.id) && lists.recentOpponents);

    EXPECT_THAT(Ask(&ISetOpponentStatus::RemoveFavouriteOpponent, found[0], NoteValue("gone")),
                ElementsAre("gone yes"));
    // Fetches the lists again, so the checks below rest on the server's answer: Ada is gone and
    // the block on Bice has stayed.
    Ask(&IGetOpponentsDataCallback::GetOpponentsData, DoneCallback());
    EXPECT_FALSE(lists.IsOpponentFavourite(adaId));
    EXPECT_TRUE(lists.IsOpponentBlocked(bice.id));
}

TEST_F(ProfileTest, AnOnlineWinByTheOthersLeavingBeforeAnyThrowAddsNoMarginToTheBoard) {
    StartOnline();
    // The rival is a player whom the server knows, and the device must hold that same id as its
    // foe.
    CGlobalsScopa::FOEID = AddPlayer("Rival");
    HostMatchWith("Rival");
    // The claim of a margin of 20 counts for nothing: the referee counted nothing but the other's leaving.
    Data().SaveGame({}, {.difficultyLevel = CGlobalsScopa::kOnlineLevel, .playerScore = 70, .won = 1, .score = 20});
    // Copied out of the reply, so that the rows can be checked after the request has ended.
    std::vector<LeaderboardEntryData> rows;
    Ask(&ILeaderboardMpRequest::RequestData, [&rows](const auto& board) { rows = board->entries; });
    EXPECT_TRUE(rows.empty());
}

TEST_F(ProfileTest, TheMonthsBoardsAreThoseOfTheMonthThatTheServerCountsInEveryZone) {
    using namespace std::chrono;
    // Starts without going online, because each case logs in by itself once its own date is set.
    Start();
    // Rome is an hour ahead of UTC in winter, Los Angeles eight hours behind; each case falls in a month of its own.
    const struct {
        const char* where;
        // Day, hour and minute are in UTC, and offset is what the local clock adds. In the first
        // case 23:30 UTC on 31 December is 00:30 on 1 January in Rome, yet the board is
        // December's. In the second 03:00 UTC on 1 February is 19:00 on 31 January in Los Angeles,
        // yet the board is February's.
        sys_days day;
        hours hour;
        minutes minute;
        hours offset;
        const char* month;
    } cases[] = {
        {"Rome, after local midnight at the month's end", 2026y / 12 / 31, 23h, 30min, 1h, "2026-12"},
        {"Los Angeles, on the local evening before the month", 2027y / 2 / 1, 3h, 0min, -8h, "2027-02"},
        {"Rome, at the month's start", 2027y / 3 / 1, 0h, 30min, 1h, "2027-03"},
        {"Los Angeles, at the month's end", 2027y / 4 / 30, 23h, 0min, -8h, "2027-04"},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since the same checks run for all four.
        SCOPED_TRACE(c.where);
        // The date must be set before the login, so that the session and the win both fall in the
        // month under test.
        Tester::SetDate(c.day + c.hour + c.minute, c.offset);
        // Months have passed since the last session.
        ASSERT_THAT(Ask(&IBackendLoginRequest::OnBackendLoginRequested), testing::Contains("online yes"));
        SaveWin("free");
        std::vector<LeaderboardEntryData> mine;
        Ask(&IUserLeaderboardDataRequest::RequestData, [&mine](const auto& rows) { mine = rows->entries; });
        // The second of the three rows is the month's, and it is read only once the count is known
        // to be right.
        ASSERT_EQ(mine.size(), 3U);
        // The case has its month to itself, so this one win must stand first.
        EXPECT_EQ(mine[1].position, "1") << "the month's win is not on the board that the app reads";
        EXPECT_NE(mine[1].points, "0");
        // The reply does not matter here. The request is made for the month that it names, which
        // the next line reads.
        Ask(&ILeaderboardMpRequest::RequestData, [](const auto&) {});
        EXPECT_THAT(sent.back(), HasSubstr(fmt::format("YEAR_MONTH.{}", c.month))) << "the ranking of another month";
    }
}

TEST_F(ProfileTest, AnInvitationIsSharedAndPaysTheFriendWhoFollowsIt) {
    // Plays the parts of the link service and of the share sheet, and keeps the text that would
    // have been shared.
    struct Links : IDeepLinks, IShareContent {
        Referral GenerateDeepLink(const std::string&) const override {
            return {"link", ReferralCodeOf(GlobalsManager::Settings().ProfileId)};
        }
        std::string GetPendingLink() const override { return ""; }
        void SetPendingLink(const std::string&) override {}
        void RedeemDeepLink() override {}
        void ShareReferral(const std::string& message, const std::string& link, const engine::Picture&) override {
            shared = message + link;
        }
        std::string shared;
    } links;
    // Subscribed before the app starts, so that events raised on the way online find it too.
    EventSystem::Subscribe(&links);
    StartOnline();
    Ask(&IBackendInviteFriends::InviteFriend);
    EXPECT_THAT(links.shared, testing::EndsWith("\n\nlink"));

    // Ada's code has to be issued on the server in her own name before the player can redeem it.
    const std::string code = ReferralCodeOf(AddPlayer("Ada"));
    CallAs("Ada", "script", "run", {{"name", "events/ISSUE_REFERRAL_CODE"}, {"body", BCGSDictionary{{"code", code}}}});
    // Noted before redeeming, so the last check measures the reward and not the starting gems.
    const int gems = app.account->currency2;
    // The part after the bar does not belong to the code, so this is accepted. The bare code below
    // is the same one again and is refused, and the reward is paid once.
    Data().RedeemReferralReward(NoteResult("referral"), false, code + "|campaign");
    Data().RedeemReferralReward(NoteResult("referral"), false, code);
    EXPECT_THAT(Settle(), ElementsAre("referral yes", "referral no"));
    EXPECT_EQ(Account().currency2, gems + Constants::REFERRAL_GEM_REWARD);
}

TEST_F(ProfileTest, MessagesFromOtherPlayersReachTheInbox) {
    // Writes down which calls arrive and in what order, with the number of messages where it
    // matters.
    struct Inbox : IRemoteMessageInbox {
        void ParseMessages(const std::vector<BCGSData>&) override {}
        void ParseMessagesNew(const std::vector<BCGSData>&) override { steps.emplace_back("news"); }
        void ParseBCMessages(const std::vector<BCGSData>& messages) override {
            steps.push_back(std::to_string(messages.size()) + " from players");
        }
        void RealtimeMessage(const BCGSData&, const std::string&) override {}
        void ShowMessages() override { steps.emplace_back("show"); }
        Lines steps;
    } inbox;
    StartOnline();
    AddPlayer("Ada");
    // Addressed to the player under test, while the call itself is made as Ada.
    const BCGSDictionary request{{"toProfileId", app.account->userId}};
    CallAs("Ada", "script", "run", {{"name", "events/SEND_FRIENDSHIP"}, {"body", request}});

    Ask(&ICheckMessagesCallbacks::OnCheckMessages, "", "");
    // The messages are shown last, once both lists have been handed over.
    EXPECT_THAT(inbox.steps, ElementsAre("news", "1 from players", "show"));
}

TEST_F(ProfileTest, ContentRequestsAreUnderstoodByTheServer) {
    StartOnline();
    std::optional<std::string> file;
    Data().GetExperienceRewardConfiguration(NoteResult("experience"));
    Data().GetLobbies(NoteResult("lobbies"));
    // The reply may be null, so it is tested before its data is read. A reply without the list is
    // noted as a no.
    Data().GetGlobalEntities("shopCategories", [this](ResponseType, const std::shared_ptr<LogEventResponse>& reply) {
        app.Note("entities", reply && reply->BaseData().GetBCGSDataList("entityList"));
    });
    // The answer arrives as text, which is why the plain word false stands among the notes below.
    Data().CheckForNewVersion([this](const std::string& update, auto, auto) { app.heard.push_back(update); });
    CurrentBackend()->MigrateData("old", NoteValue("migration"));
    // Two steps: the reply gives an address, and the download from it fills file. Neither leaves a
    // note, so the result is checked apart from the others.
    Data().RequestDownloadableContent("notturne_uv",
                                      [&file](const auto& content) {
                                          platform::Cloud().Download(content->url,
                                                                     [&file](auto bytes) { file = bytes; });
                                      },
                                      {});

    EXPECT_THAT(Settle(), ElementsAre("experience yes", "lobbies yes", "entities yes", "false", "migration yes"));
    // Covers a download that never came as well as one without content.
    EXPECT_FALSE(file.value_or("").empty());
}

TEST_F(ProfileTest, OnlyADebugReportCarriesTheLogAndNeverTheDeviceId) {
    StartOnline();
    const std::string deviceId = OVUtils::CheckDeviceIdBraincloud();
    // Puts the id into the log on purpose. The report must keep the line but not the id in it.
    CLog::Log("A careless line: " + deviceId);

    EXPECT_THAT(Ask(&IEmailSendRequest::OnSendEmail, "", "probe lanternwick"), ElementsAre("mail yes"));
    EXPECT_THAT(TakeMail(),
                AllOf(HasSubstr("Subject: Debug Report from"), HasSubstr("A careless line"), Not(HasSubstr(deviceId))));

    Ask(&IEmailSendRequest::OnSendEmail, "ada@example.org", "probe lanternwick");
    // The feedback mail has the player's text and the version, and nothing of the log line that
    // the report before it carried.
    EXPECT_THAT(TakeMail(),
                AllOf(HasSubstr("Subject: Feedback Briscola Fenwaldo: from"),
                      HasSubstr("probe lanternwick\n\n\nVERSION GAME: "), Not(HasSubstr("A careless line"))));

    Data().SendMailRating(3, "too slow");
    // The request leaves its mail in the outbox while it is being settled, so this must come
    // before the mail is taken.
    Settle();
    EXPECT_THAT(TakeMail(), AllOf(HasSubstr("RATE: 3\n\nFEEDBACK: too slow"), HasSubstr("EMAIL REGISTR: undifinied")));
}

} // namespace
