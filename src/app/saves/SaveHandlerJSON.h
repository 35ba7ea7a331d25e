#pragma once

#include "app/saves/ISaveHandler.h"
#include "app/saves/SaveRecords.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/events/Subscribed.h"
#include "foundation/startup/CInitialiser.h"
#include "foundation/util/TypeName.h"

/// Keeps this device's side of the player in JSON files under "Settings" in the data folder. As a start-up step it
/// loads all of them, so that an offline start has them too.
class SaveHandlerJSON : public Subscribed<CInitialiser>,
                        public ISaveHandler,
                        public ISaveSettingsRequest,
                        public ISaveAuthenticationRequest,
                        public IDataDeletion {
public:
    /// The stored language, else the device's.
    static std::string LoadLanguage();
    /// Reads the account's kinds of login into `UserSettings::AuthType`.
    static void LoadAuth();

    /// Replaces the file with the record's `ToJson`. On failure the old file stays. File names begin with "/".
    template <class Record>
    static bool SaveDataAt(const Record& record, std::string_view fileName) {
        return WriteFile(fileName, record.ToJson());
    }

    /// Nothing for a file that is missing, empty or damaged.
    template <class Record>
    static std::optional<Record> LoadDataFrom(std::string_view fileName) {
        auto record = Record::FromJson(ReadFile(fileName));
        LogReading(SimpleTypeName(typeid(Record)), record.has_value());
        return record;
    }

    void Init() override;

    void Save(const engine::Action& onSuccess, const engine::Action& onFailure) override;
    void Load(const std::shared_ptr<AccountDetailsData>& account, const engine::Action& onSuccess,
              const engine::Action& onFailure) override;
    void SaveSettings() override;
    void SaveAuthentication() override;
    void DeleteData() override;

private:
    static std::string ReadFile(std::string_view fileName);
    static bool WriteFile(std::string_view fileName, std::string_view text);
    static void LogReading(const std::string& typeName, bool found);
};
