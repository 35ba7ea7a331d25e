/*
 * Checks the player's choices, balances, frames, avatars, opponents and saved settings. The
 * fixture listens to the events that the state sends and writes them down in order, and it holds
 * back frame downloads so that a test decides when a picture arrives. Most tests set something
 * through globals or settings and read it back by server name or picture. The last two work on
 * plain data objects and their JSON text.
 */
#include "engine/io/Files.h"
#include "engine/system/Localization.h"
#include "foundation/FoundationTest.h"
#include "foundation/events/PlayerEvents.h"

namespace {

using engine::Picture;
using testing::ElementsAre;

// Acts as the listener itself: each callback turns its event into one short text in heard, so a
// test can compare kinds, values and order in a single list.
class PlayerStateTest : public FoundationTest,
                        public IRulesChange,
                        public IUpdateBaseCurrencyCallback,
                        public IUpdateUsernameCallback {
protected:
    PlayerStateTest() { EventSystem::Subscribe(this); }

    void OnRulesChanged(const std::string& points, const std::string& rules) override {
        heard.push_back(points + " " + rules);
    }
    void OnUpdateCurrency1(int coins) override { heard.push_back(fmt::format("{} coins", coins)); }
    void OnUpdateCurrency2(int gems) override { heard.push_back(fmt::format("{} gems", gems)); }
    void OnUpdateUsername(const std::string& name) override { heard.push_back(name); }

    /// Sets the frames and holds back their downloads.
    void SetFrames(const std::vector<UserGlobals::FrameEntry>& frames) {
        // Instead of loading anything, the loader stores a callback under the address. It copies
        // the name and onSuccess, because a test calls it after SetFrames has returned, even after
        // a later SetFrames has replaced the table.
        globals.SetFrames(frames, [this](const std::string& name, const std::string& address, auto onSuccess, auto) {
            downloads[address] = [name, onSuccess](const Picture& picture) { onSuccess(name, picture); };
        });
    }

    // The base class members are built before these references are bound, so the fresh player
    // state is already in place.
    UserGlobals& globals = GlobalsManager::Globals();
    UserSettings& settings = GlobalsManager::Settings();
    std::vector<std::string> heard;
    std::map<std::string, std::function<void(const Picture&)>> downloads;
};

// Keeps the order of the table, which ElementsAre compares as well as the spelling.
template <class Table>
std::vector<std::string> ServerNames(const Table& table) {
    std::vector<std::string> names;
    for (const auto& entry : table.GetList()) {
        names.push_back(entry->serverName);
    }
    return names;
}

TEST_F(PlayerStateTest, TheCataloguesSpellTheirNamesAsTheGamesParseThem) {
    EXPECT_THAT(ServerNames(globals.GetGameTypes()),
                ElementsAre("Classica", "Napola", "Rebello", "Asso", "NapReb", "AssoNap", "AssoNapReb", "AssoReb"));
    EXPECT_THAT(ServerNames(globals.GetPointsTypes()), ElementsAre("SHORT", "MIDDLE", "LONG"));
    EXPECT_THAT(ServerNames(globals.GetCardsTypes()), ElementsAre("napoletane", "leggibili", "notturne"));
}

TEST_F(PlayerStateTest, EveryCatalogueEntryHasItsPicturesAndItsTitle) {
    using engine::Localization::Has;
    for (const auto& deck : globals.GetCardsTypes().GetList()) {
        EXPECT_TRUE(deck->image && deck->back && deck->card1 && deck->card7 && deck->card10) << deck->name;
        EXPECT_TRUE(Has(deck->localizationKey)) << deck->name;
    }
    for (const auto& rules : globals.GetGameTypes().GetList()) {
        // Each also accepts an empty list, so the check for at least one picture has to stand
        // beside it.
        EXPECT_THAT(rules->images, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::IsTrue())));
        EXPECT_TRUE(Has(rules->localizationKey)) << rules->name;
    }
    for (const auto& length : globals.GetPointsTypes().GetList()) {
        EXPECT_TRUE(length->image && Has(length->localizationKey)) << length->name;
    }
    // The braces build one list out of both tables, which works only while avatars and frames
    // share the same list type.
    for (const auto& items : {globals.GetAvatars().GetList(), globals.GetFrames().GetList()}) {
        for (const auto& item : items) {
            EXPECT_TRUE(item->image) << item->serverName;
        }
    }
}

TEST_F(PlayerStateTest, AChoiceIgnoresCaseAndAnUnknownOrEmptyOneSelectsTheDefault) {
    // Makes the five choices and reads them back as one line, in the order deck, rules, length,
    // avatar, frame.
    const auto choose = [&](const char* deck, const char* rules, const char* length, const char* avatar,
                            const char* frame) {
        globals.SetCardsType(deck);
        globals.SetGameType(rules);
        globals.SetPointsType(length);
        globals.SetProfileAvatar(avatar);
        globals.SetProfileFrame(frame);
        return fmt::format("{} {} {} {} {}", globals.GetCardsType(), globals.GetGameType(), globals.GetPointsType(),
                           globals.ProfilePictureServerName(), globals.ProfileFrameServerName());
    };
    // The unknown name goes first, so the capture cannot yet hold the message that only the empty
    // name may cause.
    for (const char* bad : {"withdrawn", ""}) {
        // Valid choices are made again in each round, so the defaults checked next must replace
        // something. The names come back in the spelling of the table, for example napreb as
        // NapReb.
        EXPECT_EQ(choose("NOTTURNE", "napreb", "long", "newavatar_07", "FRAME_3"),
                  "notturne NapReb LONG newAvatar_07 frame_3");
        EXPECT_EQ(choose(bad, bad, bad, bad, bad), "napoletane Classica SHORT newAvatar_01 frame_1");
        EXPECT_EQ(console.Contains("UserGlobals.SetGameType() with empty or null value!"), *bad == '\0');
    }
}

TEST_F(PlayerStateTest, RulesBalancesAndTheNameAreAnnouncedEachTimeTheyAreSet) {
    globals.SetCardsType("notturne");
    globals.SetGameType("Napola");
    globals.SetPointsType("MIDDLE");
    settings.SetCurrency1(0);
    settings.SetCurrency2(50);
    settings.SetCurrency2(30);
    settings.SetUserName("Ada");
    // The deck adds no entry. The game type is announced with the length in force at that moment,
    // which gives "1 napola", and the new length then gives "11 napola". A balance of 0 is
    // announced like any other.
    EXPECT_THAT(heard, ElementsAre("1 napola", "11 napola", "0 coins", "50 gems", "30 gems", "Ada"));
    EXPECT_TRUE(console.Contains("Currency2 from 50 to 30 (-20)"));
}

TEST_F(PlayerStateTest, TheBackendsFramesReplaceTheTableAndGetTheirPicturesLater) {
    // Chosen before the new list arrives, which does not contain frame_5; the choice must keep its
    // name all the same.
    globals.SetProfileFrame("frame_5");
    SetFrames({{.achievementId = "frame_1", .status = "NOT_AWARDED"},
               {.achievementId = "frame_12", .status = "NOT_AWARDED", .imageUrl = "twelve"},
               {.achievementId = "winter", .status = "AWARDED"}});

    std::vector<std::string> frames;
    for (const auto& frame : globals.GetFrames().GetList()) {
        frames.push_back(fmt::format("{} {}", frame->id, frame->status));
    }
    // frame_1 counts as awarded although the backend says otherwise, since it is the default.
    // "winter" has no number in its name and gets 3, its place in the list.
    EXPECT_THAT(frames, ElementsAre("1 AWARDED", "12 NOT_AWARDED", "3 AWARDED"));
    EXPECT_EQ(globals.ProfileFrameServerName(), "frame_5");

    globals.SetProfileFrame("frame_12");
    // Until its own picture arrives, a frame shows the picture of frame_1.
    EXPECT_EQ(globals.ProfileFrame(), Picture::Load("frames/frame_1"));
    // Any picture other than that of frame_1 will do here, because the comparison must tell the
    // arrived picture from the placeholder.
    const Picture arrived = Picture::Load("frames/frame_8");
    downloads.at("twelve")(arrived);
    EXPECT_EQ(globals.ProfileFrame(), arrived);
    EXPECT_EQ(globals.GetFrames().GetVisuals({"frame", 12}, 0), arrived);
    // Frame 2 was in the built-in table but not in the backend's list, so nothing is found for it.
    EXPECT_FALSE(globals.GetFrames().GetVisuals({"frame", 2}, 0));
}

TEST_F(PlayerStateTest, AFramesTableWithoutTheDefaultFrameIsSurvived) {
    SetFrames({{.achievementId = "frame_2", .imageUrl = "two"}});
    // An unknown frame selects the default, but this list has no frame_1. Both the picture and the
    // name therefore come back empty instead of failing.
    globals.SetProfileFrame("frame_9");
    EXPECT_FALSE(globals.ProfileFrame());
    EXPECT_EQ(globals.ProfileFrameServerName(), "");

    SetFrames({});
    // The download started for the earlier list ends only now, when its entry has gone. The late
    // picture must neither crash nor bring frame_2 back.
    downloads.at("two")(Picture::Load("frames/frame_2"));
    globals.SetProfileFrame("frame_2");
    // After an empty list frame_2 is unknown, while the default is present again with its picture.
    EXPECT_EQ(globals.ProfileFrameServerName(), "frame_1");
    EXPECT_EQ(globals.ProfileFrame(), Picture::Load("frames/frame_1"));
}

TEST_F(PlayerStateTest, TheFacebookPictureBecomesAnAvatarAndIsSaved) {
    const Picture photo = Picture::Load("icons/star");
    // A picture counts as the Facebook avatar only once SetFacebookImage has received it; before
    // that the same picture selects the default avatar.
    globals.SetProfileAvatar(photo);
    EXPECT_EQ(globals.ProfilePictureServerName(), "newAvatar_01");

    globals.SetFacebookImage(photo);
    globals.SetProfileAvatar(photo);
    EXPECT_EQ(globals.ProfilePictureServerName(), "newAvatar_fb");
    // The saved file is read back and decoded, so a missing or damaged file fails here too. Only
    // the widths are compared, not the pixels.
    const auto saved = engine::Files::Read(engine::Files::InData("facebookPicture.png"));
    EXPECT_EQ(Picture::Decode(saved.value()).Width(), photo.Width());

    // The Facebook avatar stays selected when its picture is taken away, so the default icon has
    // to step in.
    globals.SetFacebookImage({});
    EXPECT_EQ(globals.ProfilePicture(), globals.DefaultFacebookIcon());
}

TEST_F(PlayerStateTest, OpponentSlotsCountOnlyOnceTheirListHasArrived) {
    // Without a list nobody knows how many places are used, so no place is offered.
    EXPECT_EQ(globals.GetFreeFavouriteSlots(), 0);
    globals.maxFavouriteOpponents = 1;
    globals.favouriteOpponents = std::make_shared<OpponentGroupData>();
    globals.favouriteOpponents->data = {{"ada"}, {"bea"}, {"ciro"}};
    globals.favouriteOpponents->Remove({"bea"});

    // Two of the three opponents remain after the removal, and 1 - 2 = -1: the result is not
    // raised to zero when the limit is exceeded.
    EXPECT_EQ(globals.GetFreeFavouriteSlots(), -1);
    EXPECT_TRUE(globals.IsOpponentFavourite("ciro"));
    EXPECT_FALSE(globals.IsOpponentFavourite("bea"));
    EXPECT_FALSE(globals.IsOpponentBlocked("ciro"));
    // The blocked list was never set, so it gives 0 places and blocks nobody.
    EXPECT_EQ(globals.GetFreeBlockedSlots(), 0);
}

TEST_F(PlayerStateTest, TheExperienceLeftIsNeverNegative) {
    settings.UserExperienceNextLevel = 1000;
    settings.UserExperience = 940;
    EXPECT_EQ(settings.GetExperienceLeftToNextLevel(), 60);
    settings.UserExperience = 1200;
    // 1000 - 1200 would be -200, which is held at 0.
    EXPECT_EQ(settings.GetExperienceLeftToNextLevel(), 0);
}

TEST_F(PlayerStateTest, SettingsKeepTheirFileFormatAndMendABadFile) {
    // Every value here is written out in the order of the file, because ToJson must give back
    // exactly the same text.
    const std::string file =
        R"({"sfxEnabled":false,"musicEnabled":true,"tablePointsEnabled":false,)"
        R"("notificationsEnabled":false,"chatEnabled":false,"animationSpeed":2,"language":"Spanish"})";
    const SettingsData read = SettingsData::FromJson(file).value();
    EXPECT_EQ(read.ToJson(), file);
    EXPECT_EQ(read.languagePrefix(), "esp");

    // The speed is held between 0 and 2. The first number does not even fit in 32 bits, so it must
    // be limited before it becomes an int, or it could wrap to something else.
    EXPECT_EQ(SettingsData::FromJson(R"({"animationSpeed":99999999999})")->animationSpeed, 2);
    EXPECT_EQ(SettingsData::FromJson(R"({"animationSpeed":-1})")->animationSpeed, 0);
    // A member of the wrong type or an unknown language falls back to its default and the rest is
    // still read. Text that is not JSON is refused as a whole, as the next check shows.
    EXPECT_EQ(SettingsData::FromJson(R"({"sfxEnabled":"no","language":"Klingon"})"), SettingsData("English"));
    EXPECT_EQ(SettingsData::FromJson(R"({"sfxEnabled":fal)"), std::nullopt);
}

TEST_F(PlayerStateTest, EachLoginClearsTheOthersAndOnlyFacebookKeepsItsId) {
    // Starts with a device login and a Facebook id at once, so the first step shows that the login
    // is cleared and the id is kept.
    UserLogData login{.firstLogNewVersion = true, .isLoggedDevice = true, .idFacebook = "42"};
    login.ConnectFacebook();
    EXPECT_EQ(login.ToJson(), R"({"firstLogNewVersion":true,"isLoggedDevice":false,"isLoggedFacebook":true,)"
                              R"("isLoggedApple":false,"idFacebook":"42"})");
    EXPECT_EQ(UserLogData::FromJson(login.ToJson()), login);
    login.ConnectApple();
    // Members not named in the expected value have their defaults, so this also checks that the
    // Facebook login and its id are gone. firstLogNewVersion survives each change.
    EXPECT_EQ(login, (UserLogData{.firstLogNewVersion = true, .isLoggedApple = true}));
    login.ConnectDevice();
    EXPECT_EQ(login, (UserLogData{.firstLogNewVersion = true, .isLoggedDevice = true}));
}

} // namespace
