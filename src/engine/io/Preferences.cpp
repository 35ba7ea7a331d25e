/*
 * Keeps two JSON objects in memory, one for preferences and one for secrets, each loaded from its
 * own file when its store is constructed. Preference setters only alter the object and mark it
 * changed, and nothing is written until Save, while the secret setters save within the same call.
 * Getters check the stored JSON type before converting, so a mismatch ends in the fallback or in
 * no value.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// One JSON object in a file of the data folder.
class Store {
public:
    // Without a file the object stays empty. Text that does not parse, or parses to something
    // other than an object, goes to SetAside, and the store starts empty as well.
    explicit Store(std::string_view fileName) : path_(Files::InData(fileName)) {
        const auto text = Files::Read(path_);
        if (!text)
            return;
        if (auto stored = Json::parse(*text, nullptr, false); stored.is_object())
            values_ = std::move(stored);
        else
            Files::SetAside(path_);
    }

    // The pointer leads into the object, whose entries sit in a vector, so it must not be kept
    // past the next Set or Delete.
    const Json* Find(std::string_view key) const {
        const auto found = values_.find(std::string(key));
        return found == values_.end() ? nullptr : &*found;
    }

    std::optional<std::string> FindText(std::string_view key) const {
        const Json* value = Find(key);
        return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
    }

    void Set(std::string_view key, Json value) {
        Json& stored = values_[std::string(key)];
        // JSON numbers compare by value, so 1 equals 1.0; only the type check makes a switch from
        // integer to float count as a change. A new key starts as null and so counts too.
        changed_ |= stored != value || stored.type() != value.type();
        stored = std::move(value);
    }

    void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

    void DeleteAll() {
        values_.clear();
        changed_ = true;
    }

    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    void Save() {
        if (std::exchange(changed_, false) &&
            !Files::Write(path_, values_.dump(2, ' ', false, Json::error_handler_t::replace)))
            Console::Error("Could not write " + path_.string());
    }

private:
    std::filesystem::path path_;
    // Erasing a key from a JSON null would throw, hence an object from the start.
    Json values_ = Json::object();
    bool changed_ = false;
};

struct PreferenceStore : Store {
    PreferenceStore() : Store("preferences.json") {}
};

struct SecretStore : Store {
    SecretStore() : Store("secrets.json") {}
};

Store& Values() {
    return Service<PreferenceStore>();
}

Store& Secrets() {
    return Service<SecretStore>();
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return Values().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Values().Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

// A stored integer does not count: after SetInt(key, 3) this gives the fallback.
float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = Values().Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Values().FindText(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Values().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Values().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Values().Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    Values().Delete(key);
}

void Preferences::DeleteAll() {
    Values().DeleteAll();
}

void Preferences::Save() {
    Values().Save();
}

std::optional<std::string> SecureStorage::Get(std::string_view key) {
    return Secrets().FindText(key);
}

void SecureStorage::Set(std::string_view key, std::string_view value) {
    Secrets().Set(key, value);
    Secrets().Save();
}

void SecureStorage::Delete(std::string_view key) {
    Secrets().Delete(key);
    Secrets().Save();
}

} // namespace engine
