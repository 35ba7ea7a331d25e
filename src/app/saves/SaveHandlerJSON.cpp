/*
 * Reads and writes the settings, the login kinds and the log of logins as separate JSON files,
 * with GlobalsManager::Settings() as their copy in memory. Init fills that copy at start-up, and
 * the save methods write out what it holds at that moment, so changes go into memory first.
 * Records pass through LoadDataFrom and SaveDataAt, which end in ReadFile and WriteFile. A record
 * that can't be read is replaced by its default.
 */
#include "app/saves/SaveHandlerJSON.h"

#include "backend/contract/ResponseType.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "engine/core/Console.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/system/Device.h"
#include "engine/system/Localization.h"
#include "foundation/events/SettingsEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/OVUtils.h"

namespace {

constexpr const char* kFolderName = "/Settings";
constexpr const char* kAuthFile = "/Auth.json";
constexpr const char* kSettingsFile = "/SettingsData.json";
constexpr const char* kLogFile = "/LogData.json";

void Log(const std::string& message) {
    CLog::Log("Save System", message);
}

// The parts are simply joined, which is why file names begin with a slash: "/Settings" and
// "/Auth.json" give "/Settings/Auth.json".
std::filesystem::path PathOf(std::string_view fileName) {
    return engine::Files::InData(kFolderName + std::string(fileName));
}

std::optional<SettingsData> StoredSettings() {
    auto stored = SaveHandlerJSON::LoadDataFrom<SettingsData>(kSettingsFile);
    if (stored)
        Log("SettingsData Found!");
    return stored;
}

SettingsData DefaultSettings() {
    const std::string language = engine::Device::SystemLanguage();
    Log("SettingsData Not Found! Creating new data with System Language: " + language);
    return SettingsData(language);
}

bool WriteSettings() {
    return SaveHandlerJSON::SaveDataAt(GlobalsManager::Settings().SettingsData, kSettingsFile);
}

/// A player without settings gets the defaults, written at once so that the next start finds the same.
void LoadSettings() {
    auto stored = StoredSettings();
    // The reference is to the settings in memory, not to the local record. They must be assigned
    // before WriteSettings, which takes its data from there.
    const SettingsData& settings = GlobalsManager::Settings().SettingsData = stored ? *stored : DefaultSettings();
    if (!stored)
        WriteSettings();
    // The switch becomes a volume: 1 when effects are on, 0 when they are off.
    EventSystem::Raise(&IAudioManagerPropertyChange::OnSetVolume, settings.sfxEnabled ? 1.0F : 0.0F);
    engine::Localization::SetCurrent(settings.language);
}

/// A player of the previous version stays logged in as they were there, until they have been welcomed.
void LoadLog() {
    UserLogData state = SaveHandlerJSON::LoadDataFrom<UserLogData>(kLogFile).value_or(UserLogData());
    // Once firstLogNewVersion is set, the old preferences no longer count. Until then Facebook is
    // looked at first and wins if both are marked.
    if (OVUtils::HasUserPlayedOldVersion() && !state.firstLogNewVersion) {
        if (engine::Preferences::GetInt("Is_LoggedFB") == 1)
            state.ConnectFacebook();
        else if (engine::Preferences::GetInt("Is_LoggedAP") == 1)
            state.ConnectApple();
    }
    GlobalsManager::Settings().LogData = std::move(state);
}

bool WriteLog() {
    return SaveHandlerJSON::SaveDataAt(GlobalsManager::Settings().LogData, kLogFile);
}

} // namespace

void SaveHandlerJSON::Init() {
    LoadLog();
    LoadAuth();
    LoadSettings();
    LoadDataFrom<OnboardingFlag>(OnboardingFlag::kFileName);
    Done();
}

// Works before Init, as it reads the file itself. When it falls back to the device's language it
// writes nothing; LoadSettings does that.
std::string SaveHandlerJSON::LoadLanguage() {
    const auto stored = StoredSettings();
    return stored ? stored->language : DefaultSettings().language;
}

// Without a readable file the login kinds become those of a default AuthData, whatever was in
// memory.
void SaveHandlerJSON::LoadAuth() {
    GlobalsManager::Settings().AuthType = LoadDataFrom<AuthData>(kAuthFile).value_or(AuthData()).authType;
}

void SaveHandlerJSON::Save(const engine::Action& onSuccess, const engine::Action& onFailure) {
    // Both files are written before the results are joined, so a failure of the first doesn't keep
    // the second from being tried. One failure is enough for onFailure.
    const bool hasSettings = WriteSettings();
    const bool hasLog = WriteLog();
    CallIfSet(hasSettings && hasLog ? onSuccess : onFailure);
}

void SaveHandlerJSON::Load(const std::shared_ptr<AccountDetailsData>& account, const engine::Action& onSuccess,
                           const engine::Action& /*onFailure*/) {
    LoadSettings();
    // The login comes before the account is known, so only now is there something for an offline start to find.
    if (account)
        SaveDataAt(AuthData{account->authType}, kAuthFile);
    CallIfSet(onSuccess);
    Log("Local Data Loaded!");
}

void SaveHandlerJSON::SaveSettings() {
    WriteSettings();
}

// Writes the log as well, because the two files together describe how the player is logged in.
void SaveHandlerJSON::SaveAuthentication() {
    SaveDataAt(AuthData{GlobalsManager::Settings().AuthType}, kAuthFile);
    WriteLog();
}

void SaveHandlerJSON::DeleteData() {
    UserSettings& player = GlobalsManager::Settings();
    // The welcome mark survives the deletion. Without it LoadLog could take the login from the old
    // preferences again at the next start.
    player.LogData = {.firstLogNewVersion = player.LogData.firstLogNewVersion};
    player.SettingsData = SettingsData(engine::Device::SystemLanguage());
    player.AuthType.clear();
    SaveDataAt(WeeklyProductData(), WeeklyProductData::kFileName);
    WriteFile(kSettingsFile, "");
    // Comes after the clearing above, since it writes the login kinds and the log as they are in
    // memory.
    SaveAuthentication();
}

std::string SaveHandlerJSON::ReadFile(std::string_view fileName) {
    return engine::Files::Read(PathOf(fileName)).value_or("");
}

// The caller learns of a failure from the result, and the console gets the full path.
bool SaveHandlerJSON::WriteFile(std::string_view fileName, std::string_view text) {
    const bool written = engine::Files::Write(PathOf(fileName), text);
    if (!written)
        engine::Console::Error("Unable to save " + PathOf(fileName).string());
    return written;
}

// LoadDataFrom calls this after parsing, so a damaged file is logged as not found. Nothing is
// created here: the caller chooses what to use instead.
void SaveHandlerJSON::LogReading(const std::string& typeName, bool found) {
    Log(found ? "Existing Data of type " + typeName + " found, fetching..."
              : "No Existing Data of type " + typeName + " found, creating new Data...");
}
