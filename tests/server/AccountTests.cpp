/*
 * Sends requests to the server and checks its rules for accounts: logins, attached identities,
 * deletion, player details, names, notices, mail and version checks. A Device logs in as it is
 * built, so a second one with the same name comes back to the same account, and its methods make
 * calls as that player. Restart changes the configuration, and accounts made before it remain
 * usable. Refusals are read from a reason_code for logins, a status for direct calls, and an error
 * entry for scripts.
 */
#include "server/ServerTest.h"

#include "server/store/Database.h"

#include <fstream>
#include <sstream>

namespace {

using Accounts = ServerTest;

// The token ends in the id it speaks for. It has to match the "id" beside it, as a token for 99 is
// refused for 1234 below.
const Json kFacebook = {{"type", "facebook"}, {"id", "1234"}, {"token", "test-signin:facebook:1234"}};

TEST_F(Accounts, ADeviceComesBackToItsAccountOnlyWithItsToken) {
    const Device first(*this, "anna");
    const Device again(*this, "anna");
    EXPECT_EQ(first.login["newPlayer"], true);
    EXPECT_EQ(again.login["newPlayer"], false);
    EXPECT_EQ(again.id, first.id);
    // The two refusals differ: 40307 for an account that exists but has another token, 40206 for
    // an id that has no account.
    EXPECT_EQ(LogIn("universal", "anna", "a guess", true)["reason_code"], 40307);
    EXPECT_EQ(LogIn("universal", "nobody", "token")["reason_code"], 40206);
}

TEST_F(Accounts, ARepeatOfTheCreatingLoginStillFindsANewPlayer) {
    const std::string login = R"({"service":"authentication","operation":"universal",
        "data":{"id":"anna","token":"t","forceCreate":true,"requestId":"r1"}})";
    Send("", login);
    // The account exists by now, yet the answer is still true, because the same requestId marks
    // this as a repeat. An app that lost the first answer thus still learns that the player is
    // new. A separate login, as in the test above, gets false.
    EXPECT_EQ(Send("", login)["data"]["newPlayer"], true);
}

TEST_F(Accounts, AnAttachedIdentityRecoversTheAccountAndBelongsToOneOnly) {
    Device anna(*this, "anna");
    Device bruno(*this, "bruno");
    // Nobody has attached this identity yet, so even a fitting token finds no account.
    EXPECT_EQ(LogIn("facebook", "1234", kFacebook["token"])["reason_code"], 40206);
    EXPECT_EQ(anna.Call("identity/attach", kFacebook)["data"]["userId"], anna.id);
    // Arrays compare in order, so the device's code must come before the attached one's.
    EXPECT_EQ(anna.Account()["scriptData"]["playerData"]["authType"], Json({"DE", "FB"}));
    EXPECT_EQ(LogIn("facebook", "1234", kFacebook["token"])["data"]["userId"], anna.id);

    EXPECT_EQ(LogIn("facebook", "1234", "test-signin:facebook:99")["reason_code"], 40307);
    // Three refusals with three reasons: 409 as the identity is already anna's, 404 as bruno has
    // no such identity to detach, and 403 as the login he came with cannot be taken away.
    EXPECT_EQ(bruno.Call("identity/attach", kFacebook)["status"], 409);
    EXPECT_EQ(bruno.Call("identity/detach", kFacebook)["status"], 404);
    EXPECT_EQ(bruno.Call("identity/detach", {{"type", "universal"}, {"id", "bruno"}})["status"], 403);
    // The refused detach must have left the device login working.
    EXPECT_EQ(Device(*this, "bruno").id, bruno.id);

    // After this restart the same token no longer logs in, but the identity can still be detached,
    // so detaching does not depend on the token being accepted.
    Restart(Json::object(), false);
    EXPECT_EQ(LogIn("facebook", "1234", kFacebook["token"])["reason_code"], 40307);
    EXPECT_EQ(anna.Call("identity/detach", kFacebook)["status"], 200);
    EXPECT_EQ(anna.Account()["scriptData"]["playerData"]["authType"], Json({"DE"}));
}

TEST_F(Accounts, DeletionEndsEveryLoginAndTakesThePlayerOffOthersLists) {
    Device anna(*this, "anna");
    // A second login to the same account, from the other edition, with an open connection of its
    // own. Deleting from one device has to end this one too.
    Device tablet(*this, "anna", "SCOPA");
    Device bruno(*this, "bruno");
    tablet.Connect();
    anna.Score();
    bruno.Event("ADD_REMOVE_FROM_LIST_NEW",
                {{"type", "add"}, {"list", "pref"}, {"playerObj", {{"playerId", anna.id}}}});

    EXPECT_EQ(anna.Call("player/delete")["status"], 200);
    // Repeating the deletion succeeds although the account is gone, so an app that lost the answer
    // does not see a failure. A new call from the same session is refused.
    EXPECT_EQ(anna.Repeat()["status"], 200);
    EXPECT_EQ(anna.Call("events/check")["status"], 403);
    EXPECT_EQ(tablet.Call("events/check")["status"], 403);
    EXPECT_TRUE(tablet.inbox->closed);
    EXPECT_TRUE(bruno.Event("GET_FRIENDS")["friends"].empty());
    // The same device name now gets a new account with its opening balance.
    EXPECT_EQ(Device(*this, "anna").Wallet(), (Balance{5000, 10}));
}

TEST_F(Accounts, ChoicesAreKeptForEachEditionAndALockedFrameChangesNothing) {
    Device anna(*this, "anna");
    const auto change = [&](Json changes) {
        return anna.Run("ootb/ChangeUserDetailsRequest", {{"scriptData", changes}});
    };
    // The chat setting is sent as the text "true" and must come back as a boolean.
    change({{"type", "STD"}, {"deck", "notturne"}, {"userChatEnabled", "true"}, {"avatar", "newAvatar_07"}});
    // The frame is locked, so the whole request fails. The avatar sent with it must not be applied
    // either, which is why newAvatar_07 is still worn at the end.
    EXPECT_TRUE(change({{"frame", "frame_8"}, {"avatar", "newAvatar_02"}}).contains("error"));

    Json player = anna.Account()["scriptData"]["playerData"];
    EXPECT_EQ(player["gameData"]["BRISCOLA"]["deck"], "notturne");
    EXPECT_EQ(player["gameData"]["BRISCOLA"]["userChatEnabled"], true);
    EXPECT_EQ(player["frame"], "frame_1");
    // The deck is kept for each edition, so this one still has its own default, while the avatar
    // is common to both.
    player = Device(*this, "anna", "SCOPA").Account()["scriptData"]["playerData"];
    EXPECT_EQ(player["gameData"]["SCOPA"]["deck"], "napoletane");
    EXPECT_EQ(player["avatar"], "newAvatar_07");
}

TEST_F(Accounts, TwoNicknamesAreFreeAndTheServerDecidesWhatIsValid) {
    Restart({{"startingBalance", {{"coins", 2000}}}});
    Device anna(*this, "anna");
    const struct {
        std::string name;
        std::string refusal;
        // What is left after the step. Invalid names cost nothing. The next two changes are free,
        // the third takes 1500 of the 2000, and the fourth is refused because 500 is not enough.
        // The row of accented letters passes although it is longer in bytes than the 25 plain
        // letters refused before it, so length is not counted in bytes.
        int coins;
    } steps[] = {{"  A ", "INVALID_NAME", 2000},
                 {"Anna\nBcc: x", "INVALID_NAME", 2000},
                 {"Anna\u202E", "INVALID_NAME", 2000},
                 {std::string(25, 'a'), "INVALID_NAME", 2000},
                 {"ÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈÈ", "", 2000},
                 {"Anna \"O'Hara\"", "", 2000},
                 {"Third", "", 500},
                 {"Fourth", "NO_COINS", 500}};
    for (const auto& step : steps) {
        // Each request claims to be free, yet the third valid name is charged: the claim does not
        // decide the price.
        const Json response = anna.Run("events/CHANGE_NAME", {{"newName", step.name}, {"forFree", true}});
        // An answer without an error gives the empty default, which is how a step that should
        // succeed is written in the table.
        EXPECT_EQ(response.value("/error/USERNAME/message"_json_pointer, ""), step.refusal) << step.name;
        EXPECT_EQ(response.contains("scriptData"), step.refusal.empty());
        EXPECT_EQ(anna.Wallet().coins, step.coins) << step.name;
    }
    // The refused fourth name must not have replaced the last one accepted.
    EXPECT_EQ(anna.Account()["displayName"], "Third");
}

TEST_F(Accounts, TheFirstStartsNameIsNoChangeAndIsGivenOnlyOnce) {
    Restart({{"startingBalance", {{"coins", 2000}}}});
    Device anna(*this, "anna");
    // The second first name is a change like any other, or an app could rename itself for nothing for ever.
    const struct {
        const char* name;
        bool firstName, forFree, taken;
        int coins, changes;
    } steps[] = {{"Coppe 40", true, true, true, 2000, 0},
                 {"Spade 12", true, true, true, 2000, 1},
                 {"Anna", false, true, true, 2000, 2},
                 {"Anna B", false, true, true, 500, 3},
                 {"Anna C", true, true, false, 500, 3}};
    // The first name leaves the count at 0. The second also claims to be a first name but counts
    // as change 1, and "Anna" is change 2, so both free changes are used. "Anna B" then costs
    // 1500, leaving 500, and "Anna C" is refused even though it claims to be a first name.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const Json response = anna.Run(
            "events/CHANGE_NAME", {{"newName", step.name}, {"forFree", step.forFree}, {"firstName", step.firstName}});
        EXPECT_EQ(response.contains("scriptData"), step.taken);
        EXPECT_EQ(anna.Wallet().coins, step.coins);
        EXPECT_EQ(anna.Account()["scriptData"]["playerData"]["userNameChanged"], step.changes);
    }
}

TEST_F(Accounts, ANameThatPassesForTheHouseIsRefusedHoweverItIsWritten) {
    // Enough coins for each accepted name below, so that a refusal cannot come from an empty
    // wallet.
    Restart({{"startingBalance", {{"coins", 100000}}}});
    Device anna(*this, "anna");
    // The refused names hide a reserved word behind other alphabets, digits, signs, spaces or
    // dots, or join it to another word. A capital marks where a word begins: "TheAdmin" is
    // refused, while "Badminton" passes because its "admin" lies inside a longer word. A change to
    // the matching has to keep both groups right.
    const struct {
        const char* name;
        bool refused;
    } cases[] = {
        {"Fenwaldo Support", true},
        {"Support Team", true},
        {"SupportTeam", true},
        {"ADMIN", true},
        {"Moderator", true},
        {"M o d e r a t o r", true},
        {"S.u.p.p.o.r.t", true},
        {"Fen_Waldo fan", true},
        {"Fenwa1do", true},                       // A digit for a letter.
        {"\u0410dmin", true},                     // A Cyrillic capital A.
        {"M\u03BFderator", true},                 // A Greek omicron.
        {"O\uFB03cial", true},                    // A ligature.
        {"\uFF33\uFF54\uFF41\uFF46\uFF46", true}, // Full width.
        {"Squadra Fenwaldo", true},
        {"Supporto tecnico", true},
        {"Amministratore", true},
        {"Ufficiale", true},
        {"Equipo de Soporte", true},
        {"Administrador", true},
        {"Mod\u00E9rador", true},
        {"Oficial", true},
        {"Personale", true},
        {"4dmin", true}, // Digits and signs for letters.
        {"5upport", true},
        {"$taff", true},
        {"Adm!n", true},
        {"Moder@tor", true},
        {"T3am", true},
        {"S7aff", true},
        {"AnnaSupport", true}, // Words told apart by their capitals.
        {"TheAdmin", true},
        {"OfficialAnna", true},
        // Names in which such a word is only a part of another.
        {"Teammate", false},
        {"Badminton", false},
        {"Steamboat", false},
        {"Officina Anna", false},
        {"Personality", false},
        {"Fenway", false},
    };
    for (const auto& test : cases) {
        const Json response = anna.Run("events/CHANGE_NAME", {{"newName", test.name}, {"forFree", true}});
        EXPECT_EQ(response.value("/error/USERNAME/rule"_json_pointer, ""), test.refused ? "RESERVED" : "") << test.name;
        EXPECT_EQ(response.contains("scriptData"), !test.refused) << test.name;
    }
    // Refusals cost nothing, and use up none of the free changes.
    const int taken = static_cast<int>(std::ranges::count_if(cases, [](const auto& test) { return !test.refused; }));
    // Six names are accepted and the first two are free, so four are paid: 100000 - 1500 * 4 =
    // 94000.
    EXPECT_EQ(anna.Wallet().coins, 100000 - 1500 * (taken - 2));
}

TEST_F(Accounts, AnEarlierNameThatNowPassesForTheHouseIsKeptWithAWordToItsPlayer) {
    Device anna(*this, "anna");
    Device bruno(*this, "bruno");
    // The server is shut down before the database is opened directly. The name is written past the
    // check on new names, as one chosen under earlier rules would be.
    server.reset();
    server::Database(folder.Path()).Run("UPDATE players SET name = 'Fenwaldo Staff' WHERE id = ?", {anna.id});
    Restart();

    EXPECT_EQ(anna.Account()["displayName"], "Fenwaldo Staff");
    // The notice goes only to the player whose name is concerned.
    EXPECT_TRUE(bruno.Event("GET_MESSAGES")["items"].empty());
    const Json notices = anna.Event("GET_MESSAGES")["items"];
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0]["data"]["type"], "INFO");
    for (const char* language : {"en", "it", "esp"})
        EXPECT_FALSE(notices[0]["data"]["localData"][language].value("body", "").empty()) << language;

    // Keeping it is no change; another such name is refused; the word is said once.
    EXPECT_EQ(anna.Run("events/CHANGE_NAME", {{"newName", "Fenwaldo Staff"}})["scriptData"]["free"], true);
    EXPECT_EQ(anna.Run("events/CHANGE_NAME", {{"newName", "Fenwaldo Team"}, {"forFree", true}})
                  .value("/error/USERNAME/rule"_json_pointer, ""),
              "RESERVED");
    // Puts the notice away. It must not come back, and the name stays as it was.
    anna.Event("SAVE_MESSAGE", {{"messageId", notices[0]["id"]}});
    EXPECT_TRUE(anna.Event("GET_MESSAGES")["items"].empty());
    EXPECT_EQ(anna.Account()["displayName"], "Fenwaldo Staff");
}

TEST_F(Accounts, AFacebookPictureIsWornOnlyByTheAccountLinkedToIt) {
    Device anna(*this, "anna");
    Device bruno(*this, "bruno");
    anna.Call("identity/attach", kFacebook);
    const auto wear = [](Device& device, const std::string& avatar) {
        return device.Run("ootb/ChangeUserDetailsRequest", {{"scriptData", {{"avatar", avatar}}}});
    };
    // Shows a player as bruno sees them, by searching for their display name and taking the first
    // match. It fails with an exception if nobody is found.
    const auto shownOf = [&](Device& device) {
        return bruno.Run("events/SEARCH_USER", {{"text", device.Account()["displayName"]}})["scriptData"]["players"].at(
            0);
    };
    EXPECT_EQ(wear(bruno, "fb_1234").value("/error/message"_json_pointer, ""), "AVATAR_NOT_YOURS");
    // Nothing follows the prefix here, and bruno has no link. An absent id must not count as equal
    // to an empty one.
    EXPECT_EQ(wear(bruno, "fb_").value("/error/message"_json_pointer, ""), "AVATAR_NOT_YOURS");
    EXPECT_EQ(bruno.Account()["scriptData"]["playerData"]["avatar"], "newAvatar_01");

    // The id reaches others only with the picture that the player chose.
    EXPECT_EQ(shownOf(anna)["facebookId"], "");
    EXPECT_FALSE(wear(anna, "fb_1234").contains("error"));
    EXPECT_EQ(shownOf(anna)["avatarName"], "fb_1234");
    EXPECT_EQ(shownOf(anna)["facebookId"], "1234");
    // Going back to an ordinary picture hides the id from others again.
    EXPECT_FALSE(wear(anna, "newAvatar_05").contains("error"));
    EXPECT_EQ(shownOf(anna)["facebookId"], "");
    // This avatar's name does not hold the id, but it too stands for the linked picture, so the id
    // is given out with it.
    EXPECT_FALSE(wear(anna, "newAvatar_fb").contains("error"));
    EXPECT_EQ(shownOf(anna)["facebookId"], "1234");

    // Once the link is undone, the picture is no longer shown.
    wear(anna, "fb_1234");
    // The linked picture is being worn when the link goes, so the server has to fall back to the
    // default one for others as well.
    anna.Call("identity/detach", kFacebook);
    EXPECT_EQ(shownOf(anna)["avatarName"], "newAvatar_01");
    EXPECT_EQ(shownOf(anna)["facebookId"], "");
}

TEST_F(Accounts, MailGoesOnlyToSupportWithNoLineBreakInAHeader) {
    Restart({{"supportAddress", "help@example.org"}});
    // The recipient asked for must be ignored in favour of the configured address. The sender and
    // subject carry line breaks that would each begin a new header if copied as they are.
    Device(*this, "anna")
        .Event("SEND_MAIL_CONTACT", {{"MAIL_TO", "victim@example.org"},
                                     {"MAIL_FROM", "anna@example.org\nCc: victim@example.org"},
                                     {"SUBJECT", "Hello\r\nBcc: victim@example.org"},
                                     {"TEXT_MAIL", "Line one\nLine two"}});
    std::ostringstream mail;
    // Reads the first file in the outbox, which is enough because this test sends one mail.
    mail << std::ifstream(std::filesystem::directory_iterator(folder.Path() / "outbox")->path()).rdbuf();
    EXPECT_TRUE(mail.str().starts_with("To: help@example.org\n"));
    // An empty line ends the headers. Line breaks in the body are part of the text and must be
    // kept.
    EXPECT_TRUE(mail.str().ends_with("\n\nLine one\nLine two\n"));
    for (const char* injected : {"\nCc:", "\nBcc:", "\r", "To: victim"})
        EXPECT_EQ(mail.str().find(injected), std::string::npos) << injected;
}

TEST_F(Accounts, AnOldVersionIsToldOfTheNewOneInItsLanguage) {
    Restart({{"latestVersion", 420}});
    Device anna(*this, "anna");
    // The same version is not an old one, so 420 against 420 gives no update. The answer is the
    // text "false" and not a boolean.
    EXPECT_EQ(anna.Event("CHECK_NEW_VERSION", {{"version", 420}})["update"], "false");
    EXPECT_EQ(anna.Event("CHECK_NEW_VERSION", {{"version", 415}, {"lang", "it"}})["title"], "Nuova versione");
    // The update is announced for this language too; only the flag is checked here, not the
    // wording.
    EXPECT_EQ(anna.Event("CHECK_NEW_VERSION", {{"version", 415}, {"lang", "fr"}})["update"], "true");
}

} // namespace
