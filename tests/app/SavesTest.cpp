/*
 * Plays application starts against the Settings folder and checks what the global settings hold
 * afterwards. Start() resets the global state before it spawns a SaveHandlerJSON, so what a case
 * finds after a further Start() has come through storage and not through memory. Cases fill that
 * storage through the handler, by writing files themselves or by setting old preference keys.
 */
#include "app/saves/SaveHandlerJSON.h"
#include "app/saves/SettingsHandler.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/system/Localization.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

namespace {

class Saves : public EngineTest {
protected:
    static std::filesystem::path File(const std::string& name) { return engine::Files::InData("Settings/" + name); }
    static UserSettings& Stored() { return GlobalsManager::Settings(); }

    /// As the next launch would.
    SaveHandlerJSON& Start() {
        GlobalsManager::ResetState();
        return Spawn<SaveHandlerJSON>("Saves");
    }

    FreshPlayerState player;
};

TEST_F(Saves, EverythingIsBackAtTheNextStartWithoutALogin) {
    SaveHandlerJSON& saves = Start();
    Stored().SettingsData.language = "Spanish";
    Stored().SettingsData.sfxEnabled = false;
    Stored().LogData.ConnectApple();
    Stored().AuthType = {"DE", "AP"};
    // This must be a copy: Stored() gives a reference to the global settings, which the next
    // Start() resets.
    const UserSettings before = Stored();
    saves.SaveSettings();
    saves.SaveAuthentication();

    Start();
    EXPECT_EQ(Stored().SettingsData, before.SettingsData);
    EXPECT_EQ(Stored().LogData, before.LogData);
    EXPECT_EQ(Stored().AuthType, before.AuthType);
    EXPECT_EQ(engine::Localization::Current(), "Spanish");
}

TEST_F(Saves, ANewPlayersSettingsAreWrittenAtTheFirstStart) {
    Start();
    tester.Frame();
    const auto written = SettingsData::FromJson(engine::Files::Read(File("SettingsData.json")).value_or(""));
    ASSERT_TRUE(written) << "no settings file";
    EXPECT_EQ(*written, Stored().SettingsData);
}

TEST_F(Saves, DamagedFilesCountAsMissing) {
    // In turn: an empty file, one cut off inside a value, an array where an object belongs, and
    // sound JSON whose values have the wrong types.
    for (const char* damage : {"", "{\"sfxEnabled\": fal", "[1]", "{\"authType\": 3, \"language\": []}"}) {
        for (const char* name : {"SettingsData.json", "LogData.json", "Auth.json", "OnboardingData.json"})
            engine::Files::Write(File(name), damage);
        Start();
        EXPECT_EQ(Stored().SettingsData, SettingsData()) << damage;
        EXPECT_EQ(Stored().LogData, UserLogData()) << damage;
        EXPECT_TRUE(Stored().AuthType.empty()) << damage;
    }
}

TEST_F(Saves, AFailedWriteIsReported) {
    // A directory that is not empty occupies the file's path, so no file can be opened there or
    // moved over it.
    std::filesystem::create_directories(File("SettingsData.json/in the way"));
    std::string outcome;
    Start().Save([&] { outcome += "saved"; }, [&] { outcome += "failed"; });
    // The callbacks append, so this also shows that exactly one of them ran, once, and before
    // Save() returned.
    EXPECT_EQ(outcome, "failed");
}

TEST_F(Saves, ThePreviousVersionsLoginHoldsUntilTheWelcome) {
    for (const char* key : {"Is_Logged", "Is_LoggedFB", "Is_LoggedAP"})
        engine::Preferences::SetInt(key, 1);
    SaveHandlerJSON& saves = Start();
    // All three old keys are set, yet only the Facebook flag is taken over.
    EXPECT_EQ(Stored().LogData, UserLogData{.isLoggedFacebook = true});

    // Once a login with firstLogNewVersion is stored, it outweighs the old keys, which the test
    // itself does not clear.
    Stored().LogData = {.firstLogNewVersion = true, .isLoggedDevice = true};
    saves.SaveAuthentication();
    Start();
    EXPECT_FALSE(Stored().LogData.isLoggedFacebook);
}

TEST_F(Saves, DeletingKeepsOnlyTheWelcome) {
    SaveHandlerJSON& saves = Start();
    Stored().LogData = {.firstLogNewVersion = true, .isLoggedFacebook = true, .idFacebook = "7"};
    Stored().SettingsData.musicEnabled = false;
    Stored().AuthType = {"FB"};
    saves.SaveSettings();
    SaveHandlerJSON::SaveDataAt(WeeklyProductData{3, "then"}, WeeklyProductData::kFileName);

    saves.DeleteData();
    // The settings in memory are back at their defaults at once; the next Start() shows that the
    // stored ones are too.
    EXPECT_EQ(Stored().SettingsData, SettingsData());
    Start();
    EXPECT_EQ(Stored().SettingsData, SettingsData());
    EXPECT_EQ(Stored().LogData, UserLogData{.firstLogNewVersion = true});
    EXPECT_EQ(engine::Files::Read(File("Auth.json")), R"({"authType":[]})");
    EXPECT_EQ(engine::Files::Read(File("WeeklyProductData.json")), R"({"index":0,"timeString":""})");
}

TEST_F(Saves, TheStoredSpeedIsAnIndexAndNotADuration) {
    engine::Files::Write(File("SettingsData.json"), R"({"animationSpeed": 2})");
    Start().Object().Add<SettingsHandler>();
    tester.Frame();
    EXPECT_EQ(CSetLayoutBase::GLOBAL_ANIMATION_SPEED, CSetLayoutBase::CurrentSpeeds()[2]);
    // The speed is static and outlives this case, so index 2 must not stay in force for later
    // ones.
    SettingsHandler::SetAnimationSpeed(1);
}

} // namespace
