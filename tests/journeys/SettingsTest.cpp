/*
 * Plays whole journeys through the app by way of a Player, which taps controls by their id, lets
 * time run and restarts the app, and then judges the outcome by what the screen shows and by the
 * files left in the player's data folder. Tests on the Settings fixture begin at home in the Scopa
 * edition, while the others build their own Player because they need another edition,
 * configuration or opening link. Most steps depend on the screen that the step before left open,
 * so their order matters. Where something has to last, the app is restarted and the value is read
 * again.
 */
#include "engine/io/Files.h"
#include "journeys/Player.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::HasSubstr;

/// The table's points show only in Briscola, and the game has no music to switch.
const std::set<std::string> kNotInScopasSettings{"tablePointsEnabled", "musicEnabled"};

// GoogleTest builds a new fixture for each test, so every test has its own player and leaves no
// settings behind for the next.
class Settings : public testing::Test {
protected:
    Settings() { player.Do("go home"); }

    // Restarts the app and returns to the home screen, after letting a second pass first. Tests
    // that must look at the app straight after a start call player.Relaunch() instead.
    void Relaunch() {
        player.Do("run 1");
        player.Relaunch();
        player.Do("go home");
    }

    // A file that cannot be read comes back as empty text, so callers cannot tell it from an empty
    // one.
    std::string File(const std::string& path) const { return engine::Files::Read(player.Folder() / path).value_or(""); }

    // A wrong count is reported without stopping the test. With no file at all, at(0) then throws
    // and ends it; with several, the text is that of whichever the directory lists first.
    std::string OnlyFileIn(const std::string& folder) const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(player.Folder() / folder))
            files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1U);
        return engine::Files::Read(files.at(0)).value_or("");
    }

    Player player{{"--edition", "scopa"}};
};

TEST_F(Settings, EverySwitchAndTheLanguageSurviveARelaunch) {
    // Flipping a switch twice writes what the app believes.
    const auto believed = [&] {
        // The two taps on the audio row cancel out, so the file is rewritten without a net change.
        // After a relaunch this proves that the app has loaded the values, not merely that the old
        // file is still there.
        player.Tap({"TopBar/menu", "MenuPage/settings", "Settings/audioRow", "Settings/audioRow"});
        return Player::Json::parse(File("Settings/SettingsData.json"));
    };
    const Player::Json before = believed();
    // One tap each, so these three end up opposite to what was recorded in "before".
    player.Tap({"Settings/audioRow", "Settings/notificationsRow", "Settings/chatRow"});
    player.Tap({"Settings/next", "Settings/language", "SettingsLanguage/Spanish"});
    EXPECT_TRUE(player.Shows("Idioma"));

    Relaunch();
    EXPECT_TRUE(player.Shows("Jugar"));
    const Player::Json after = believed();
    // Every recorded setting must have changed, except those in the set, which must not. A setting
    // newly added to the file therefore fails here until the journey changes it or the set names
    // it.
    for (const auto& setting : before.items())
        EXPECT_EQ(after.at(setting.key()) == setting.value(), kNotInScopasSettings.contains(setting.key()))
            << setting.key();
}

TEST_F(Settings, EachSwitchIsOneControlForATapAndForTheKeyboard) {
    player.Tap({"TopBar/menu", "MenuPage/settings"});
    // The loop variable is a std::string so that the ids can be joined with +, which two plain
    // literals would not allow.
    for (const std::string name : {"audio", "notifications", "chat"}) {
        EXPECT_TRUE(player.CanTap("Settings/" + name + "Row"));
        EXPECT_FALSE(player.CanTap("Settings/" + name)) << "the switch of " << name << " is a stop of its own";
    }
}

TEST(BriscolaSettings, TheCardSpeedIsChosenAtHomeAndAtTheTable) {
    Player player({"--edition", "briscola"});
    player.Do("go home");
    // One tap on "next" moves the speed on, and the file must then hold 2.
    player.Tap({"TopBar/menu", "MenuPage/settings", "Settings/next"});
    player.Do("run 1");
    const auto saved = Player::Json::parse(engine::Files::Read(player.Folder() / "Settings/SettingsData.json").value());
    EXPECT_EQ(saved.at("animationSpeed"), 2);

    player.Do("go home");
    player.Do("go match");
    // Settings opened over a match are reached from the top bar, not from the menu, and must offer
    // the same control.
    player.Tap("TopBar/settings");
    EXPECT_TRUE(player.CanTap("Settings/next"));
}

TEST_F(Settings, EnterInTheNicknameFieldSavesTheName) {
    player.Tap({"TopBar/avatar", "Profile/nickname"});
    player.Fill("ChangeNickname/newNickname", "Ada");
    player.Do("type \\n");
    player.Do("run 2");
    EXPECT_EQ(player.Profile("name"), "Ada");
}

TEST_F(Settings, TheNicknameIsShownLiterallyAndSurvivesARelaunchWithThePhotoAndTheRules) {
    player.Tap({"TopBar/avatar", "Profile/nickname"});
    // The name ends in two no-break spaces, which look like ordinary ones. The app must point them
    // out, yet keep them in the field as typed.
    player.Fill("ChangeNickname/newNickname", "Ada\u00A0\u00A0");
    player.Tap("ChangeNickname/confirm");
    player.Do("run 1");
    EXPECT_TRUE(player.Shows("a space other than the usual one"));
    player.Tap({"PopupSingleButton/confirm", "TopBar/back", "Profile/nickname"});
    EXPECT_EQ(player.TextOf("ChangeNickname/newNickname"), "Ada\u00A0\u00A0");
    // A name that looks like markup must come back with its tags visible, here in the greeting
    // after the relaunch.
    player.Fill("ChangeNickname/newNickname", "<b>Ada</b>");
    player.Tap({"ChangeNickname/confirm", "PopupIconSingleButton/confirm"});
    player.Tap({"Profile/photo", "ChoosePhoto/newAvatar_05", "ChoosePhoto/confirm"});
    player.Do("go home");
    player.Tap({"HomePage/rules", "GameStyle/LONG", "GameStyle/Rebello", "GameStyle/confirm"});

    Relaunch();
    EXPECT_EQ(player.Profile("avatar"), "newAvatar_05");
    EXPECT_EQ(player.Profile("rules"), "Rebello");
    EXPECT_EQ(player.Profile("length"), "LONG");
    player.Tap("TopBar/menu");
    player.Do("run 1");
    // The greeting has other words around the name, hence a substring and not an exact match.
    EXPECT_THAT(player.TextOf("MenuPage/greeting"), HasSubstr("<b>Ada</b>"));
}

// Confirms the unchanged name three times, then makes one real change. Had the empty saves used up
// the free changes, the last one would cost something and the balance would differ from "before".
TEST_F(Settings, SavingTheNicknameUntouchedChangesNothingAndCostsNothing) {
    const Player::Wallet before = player.Balance();
    const std::string name = player.Profile("name");
    player.Tap("TopBar/avatar");
    for (int save = 0; save < 3; ++save) {
        player.Tap({"Profile/nickname", "ChangeNickname/confirm"});
        player.AwaitNode("Profile");
        EXPECT_FALSE(player.Shows("Your nickname has been changed"));
    }
    // A change after them is still one of the free ones.
    player.Tap("Profile/nickname");
    player.Fill("ChangeNickname/newNickname", "Ada");
    player.Tap({"ChangeNickname/confirm", "PopupIconSingleButton/confirm"});
    player.AwaitNode("Profile");
    EXPECT_EQ(player.Profile("name"), "Ada");
    // The balance is what the app holds and the ledger what the backend has recorded; a charge
    // could show in one before the other, so both are compared.
    EXPECT_EQ(player.Balance(), before) << "was " << name;
    EXPECT_EQ(player.Ledger(), before);
}

TEST_F(Settings, TheHandSummaryCountsScopasAsEnglishReadersNameThem) {
    player.Do("go match");
    // PlayTurn returns false when there is no turn to play, and the wait then lets the game go on
    // until the hand's summary appears.
    while (player.Node() != "EndMatch")
        if (!player.PlayTurn())
            player.Do("wait 2");
    player.Do("run 1");
    EXPECT_TRUE(player.Shows("Scopas"));
    // "Scopas" does not contain "Scope", so the two checks cannot satisfy or spoil each other.
    EXPECT_FALSE(player.Shows("Scope"));
}

TEST(Profile, TheAcesAndThreesStatisticCountsThoseThatThePlayerTook) {
    Player player({"--edition", "briscola"});
    int taken = 0;
    for (int match = 0; match < 2; ++match) {
        player.Do("go home");
        player.Do("go match");
        Player::Json pile;
        while (player.Node() != "WinLose") {
            // The table can be null while a match is not on, so the pile is copied on each pass
            // and the last copy outlives the table. It has to be read before the loop ends at the
            // result.
            if (!player.State().at("table").is_null())
                pile = player.State().at("table").at("pile");
            if (!player.PlayTurn())
                player.Do("wait 2");
        }
        for (const std::string card : pile) {
            // Takes the whole number from the first digit on, so a card ending in 10 gives 10 and
            // is not mistaken for an ace, nor 13 for a three.
            const int value = std::stoi(card.substr(card.find_first_of("0123456789")));
            taken += value == 1 || value == 3 ? 1 : 0;
        }
    }
    // Guards against a test that passes on a trivial figure: the statistic has to add up more than
    // two cards over the two matches.
    ASSERT_GT(taken, 2);
    player.Do("go home");
    player.Tap("TopBar/avatar");
    player.Do("run 1");
    EXPECT_EQ(player.TextOf("Profile/carichi"), std::to_string(taken));
}

TEST(Frames, OneEarnedDuringTheRunCanBeChosenAtOnceAndSurvivesARelaunch) {
    Player player({"--edition", "scopa", "--config", R"({"frames": [{"id": "frame_1", "title": "Walnut", "level": 1},
                                                                   {"id": "frame_2", "title": "Rope", "level": 2}]})"});
    player.Do("go home");
    player.Tap({"TopBar/avatar", "Profile/frame"});
    player.Do("run 1");
    EXPECT_FALSE(player.CanTap("Frame/frame_2"));
    // Goes home before each look at the level, the first one included, and plays to win until
    // level 2, which the second frame asks for.
    for (player.Do("go home"); player.Level() < 2; player.Do("go home"))
        player.PlayUntil(Aim::Win);

    player.Tap({"TopBar/avatar", "Profile/frame", "Frame/frame_2", "Frame/confirm"});
    player.Do("run 1");
    player.Relaunch();
    player.Do("go home");
    EXPECT_EQ(player.Profile("frame"), "frame_2");
}

TEST(Referral, ANewPlayerIsOfferedItAfterTheFirstRunWithTheInvitersNameShownLiterally) {
    // The inviter's name carries an opening tag that is never closed; the label must still show it
    // as it was written.
    Player player({"--open", "https://fenwaldo.example/?r=RRABC|<b>Ada"});
    player.AwaitPastTheFirstRun("PopupGetReferral/confirm");
    EXPECT_THAT(player.State().at("labels").dump(), HasSubstr("<b>Ada"));
}

TEST_F(Settings, UndoingOneOfTwoChangedRulesStillAsksAboutTheOther) {
    // The length and the style are both changed, then the style is set back to Classica. The
    // length alone still differs, so going back must bring up the question.
    player.Tap({"HomePage/rules", "GameStyle/LONG", "GameStyle/Napola", "GameStyle/Classica", "TopBar/back"});
    EXPECT_TRUE(player.HasPopup());
}

TEST_F(Settings, AChosenDeckIsDownloadedAndDealt) {
    const auto tableWith = [](Player& who, const std::string& deck) {
        who.Tap({"HomePage/cards", "Cards/" + deck, "Cards/confirm"});
        who.Do("go home");
        who.Do("go match");
        // Checks that the table is an object before reading its turn flag, since it is null until
        // the deal. Both players are photographed at the same point, their own first turn.
        who.Await("the turn", [&] { return who.State().at("table").is_object() && who.State()["table"]["myTurn"]; });
        who.Do("shot " + (who.Folder() / "table.png").string());
        return engine::Files::Read(who.Folder() / "table.png").value_or("");
    };
    // The two see the same deal, so only the cards' faces can differ.
    Player other({"--edition", "scopa"});
    other.Do("go home");
    // The pictures must differ while the table's state is equal, which leaves the deck as the
    // cause of the difference.
    EXPECT_NE(tableWith(player, "notturne"), tableWith(other, "leggibili"));
    EXPECT_EQ(player.State().at("table"), other.State().at("table"));
    EXPECT_FALSE(File("notturne_atlas.png").empty());
}

TEST_F(Settings, ASharedPictureIsSavedInTheDataFolderAndNoNewFrameIsClaimedBeforeOneIsEarned) {
    player.Tap({"TopBar/menu"});
    EXPECT_FALSE(player.CanTap("MenuPage/shareFrame"));
    player.Tap({"MenuPage/shareLevel", "ShareSheet/done"});
    // An unreadable file counts as size 0, so this also proves that the picture was written.
    EXPECT_GT(File("Shared/fenwaldo-1.jpg").size(), 10'000U);
}

TEST_F(Settings, TheDailyPrizeSchedulesAReminderAndTheNextStartCancelsIt) {
    player.Do("run 10");
    EXPECT_THAT(File("scheduled-notifications.jsonl"), HasSubstr("fireTime"));
    // Calls the player's own Relaunch and looks after half a second, before any return home, so
    // the cancelling must come from the start itself. A removed file and an emptied one both read
    // as "".
    player.Relaunch();
    player.Do("run 0.5");
    EXPECT_EQ(File("scheduled-notifications.jsonl"), "");
}

TEST_F(Settings, TheContactFormNeedsAnAddressAndConsentAndItsMailReachesTheOutboxOnce) {
    player.Tap({"TopBar/menu", "MenuPage/settings"});
    player.Do("run 1");
    player.Do("drag 225 700 225 400");
    player.Tap("Settings/writeUs");
    player.Fill("WriteUs/email", "ada@example");
    player.Fill("WriteUs/message", "The Re looks tired");
    // With the message written and consent given, the incomplete address is the one thing left to
    // hold "send" back; correcting it alone must release the button.
    player.Tap("WriteUs/accept");
    EXPECT_FALSE(player.CanTap("WriteUs/send"));

    player.Fill("WriteUs/email", "ada@example.org");
    player.Tap("WriteUs/send");
    player.Await("the confirmation", [&] { return player.HasPopup(); });
    EXPECT_THAT(OnlyFileIn("outbox"), HasSubstr("The Re looks tired"));
    player.Tap("PopupIconSingleButton/confirm");
    // Once the mail is out the button is closed again, so the same message cannot be sent by a
    // second tap.
    EXPECT_FALSE(player.CanTap("WriteUs/send"));
}

TEST_F(Settings, OverAMatchTheyShowTheirOwnRowsAndLeadBackToItOrOutOfIt) {
    player.Tap({"TopBar/menu", "MenuPage/settings"});
    EXPECT_TRUE(player.CanTap("Settings/notificationsRow"));
    EXPECT_FALSE(player.CanTap("Settings/pointsRow")) << "a row of Briscola's";
    EXPECT_FALSE(player.CanTap("Settings/resume"));
    player.Do("go home");
    player.Do("go match");
    player.Await("the deal", [&] { return !player.State().at("table").is_null(); });
    player.Tap("TopBar/settings");
    EXPECT_FALSE(player.CanTap("Settings/notificationsRow"));
    EXPECT_TRUE(player.CanTap("Settings/help"));
    player.Tap("Settings/resume");
    // The condition itself plays a card, so it proves that the match goes on and not just that the
    // table is visible.
    player.Await("a card to play", [&] { return player.PlayTurn(); });

    // In this popup "cancel" is the button that abandons the match, as the return to the home page
    // shows.
    player.Tap({"TopBar/settings", "Settings/leave", "PopupRequester/cancel"});
    player.AwaitNode("HomePage");
    EXPECT_TRUE(player.State().at("table").is_null());
}

constexpr const char* kRateUs = R"({"announcements": [{"id": "rate", "type": "RATE_US",
                                  "texts": {"en": {"title": "Happy?", "body": "Tell us", "buttText": "Rate"}}}]})";

// Clears whatever first-run screens turn up, once a second for up to 60 rounds, and tells whether
// the question appeared. A false result therefore means that a full minute went by without it,
// which the test for no repetition relies on.
bool ReachTheRatingQuestion(Player& player) {
    for (int second = 0; second < 60 && !player.CanTap("PopupRating/star3"); ++second) {
        for (const char* way : {"TermsOfService/accept", "Onboarding/skip", "Profile Initialisation/keep",
                                "Profile Initialisation/done", "DailyPrize/collect"})
            if (player.CanTap(way))
                player.Tap(way);
        player.Do("run 1");
    }
    return player.CanTap("PopupRating/star3");
}

// Call it after the mail has been written: it reads the first entry of the outbox.
std::string OnlyMail(const Player& player) {
    const std::filesystem::directory_iterator mail(player.Folder() / "outbox");
    return engine::Files::Read(mail->path()).value_or("");
}

TEST(Rating, FewStarsAskWhatCouldBeBetterAndTheQuestionIsNotRepeated) {
    Player player({"--config", kRateUs});
    ASSERT_TRUE(ReachTheRatingQuestion(player)) << player.State();
    // With three stars the first "send" does not finish but opens the feedback field; the second
    // one sends the text.
    player.Tap({"PopupRating/star3", "PopupRating/send"});
    player.Fill("PopupRating/feedback", "More decks");
    player.Tap("PopupRating/send");
    player.Do("run 2");
    EXPECT_THAT(OnlyMail(player), HasSubstr("More decks"));

    player.Relaunch();
    EXPECT_FALSE(ReachTheRatingQuestion(player));
}

TEST(Rating, FiveStarsAreSentAtOnceAndLeadToTheStorePage) {
    Player player({"--config", kRateUs});
    ASSERT_TRUE(ReachTheRatingQuestion(player)) << player.State();
    // Once offered beside the button, "later" stays after a change of mind.
    player.Tap({"PopupRating/star3", "PopupRating/star5"});
    EXPECT_TRUE(player.CanTap("PopupRating/later"));
    player.Do("run 2");
    // The mail is there before "send" is tapped, because five stars need no feedback. The button
    // then serves to open the store page.
    EXPECT_THAT(OnlyMail(player), HasSubstr("RATE: 5\n\nFEEDBACK: Not available"));

    player.Tap("PopupRating/send");
    player.Await("the store page", [&] { return player.CanTap("WebView/close"); });
}

TEST_F(Settings, TheDeveloperPanelNeedsItsOption) {
    EXPECT_FALSE(player.CanTap("DebugWindow/toggle"));
    // The same player is started again with the option, so the panel's appearance is due to that
    // and not to a different data folder.
    player.Relaunch({"--developer"});
    player.Do("go home");
    EXPECT_TRUE(player.CanTap("DebugWindow/toggle"));
}

} // namespace
