/*
 * Keeps each user's settings as JSON text in the preferences, under the user id as key. Reading
 * goes through a parse that does not throw and a lookup with a fallback, so a damaged profile
 * yields defaults instead of an error. Loading a profile copies its deck and table into the shared
 * globals, and creating one for an id copies them the other way. The public methods that need a
 * user record pass the Scopa user to protected versions that accept null.
 */
#include "scopa/legacy/UserLocalData.h"

#include "cardtable/match/CGlobalsScopa.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

#include <nlohmann/json.hpp>

namespace scopa {
namespace {

using Json = nlohmann::ordered_json;
namespace Preferences = engine::Preferences;

constexpr const char* kDefaultDeck = "napoletane";
constexpr const char* kDefaultTable = "Verde";
constexpr int kRandomLimit = 300'000;

Json Parse(const std::string& text) {
    // With exceptions switched off, bad text gives a discarded value. Looking up a key in that
    // finds nothing, so FieldOf returns its fallback.
    return Json::parse(text, nullptr, false);
}

std::string FieldOf(const Json& profile, const std::string& key, const std::string& fallback) {
    const auto field = profile.find(key);
    if (field == profile.end())
        return fallback;
    // Strings come back without quotes; other values come back as their JSON text, so a stored 5
    // gives "5" and true gives "true".
    return field->is_string() ? field->get<std::string>() : field->dump();
}

void SavePicture(const engine::Picture& picture, const std::string& name) {
    // Without a picture, or with a name that is not plain, nothing is written. The check matters
    // because part of the name is read back from the stored profile.
    if (picture && engine::Files::IsPlainName(name))
        engine::Files::Write(engine::Files::InData(name), picture.EncodeJpg());
}

} // namespace

void UserLocalData::CreateGuestProfile() {
    CreateGuest();
    Preferences::SetString(KEY_USER_CHAT_ENABLED, "false");
}

// Resets the guest completely: an existing guest profile is overwritten, with an empty name and
// the default deck and table.
void UserLocalData::CreateGuest() {
    Preferences::SetInt(KEY_IS_LOGGED, 0);
    Preferences::SetInt(KEY_IS_LOGGED_FB, 0);
    Preferences::SetString(KEY_LAST_USER, GUEST);
    Preferences::SetString(KEY_SOUNDS_ON, "true");
    Preferences::SetString(KEY_LOCK_ROTATION, "false");
    SaveLocalProfile(GUEST, Json{{KEY_USERNAME, ""}, {KEY_DECK, kDefaultDeck}, {KEY_TABLE, kDefaultTable}}.dump());
}

void UserLocalData::LoadGuestProfile() {
    LoadGuestInto(CGlobalsScopa::User.get());
}

void UserLocalData::LoadGuestInto(DecoupledCUserBase* user) {
    Preferences::SetString(KEY_LAST_USER, GUEST);
    DeserializePrefs(Preferences::GetString(GUEST));
    if (user)
        user->UserName = GetSingleField(GUEST, KEY_USERNAME);
}

void UserLocalData::CreateProfile(const std::string& id) {
    CreateProfileOf(CGlobalsScopa::User.get(), id);
}

// The new profile takes over the deck and table selected at this moment, and its id becomes the
// last user. The random number is drawn once and stored, so later image names stay the same for
// this profile.
void UserLocalData::CreateProfileOf(const DecoupledCUserBase* user, const std::string& id) {
    Preferences::SetString(KEY_LAST_USER, id);
    const Json profile{{KEY_USERNAME, user ? user->UserName : ""},
                       {KEY_RANDOM, std::to_string(engine::Random::Range(0, kRandomLimit))},
                       {KEY_DECK, Shared::CGlobals::SELECTED_DECK},
                       {KEY_TABLE, Shared::CGlobals::TABLE_BACKGROUND},
                       {KEY_BUNDLE_NAME_TABLE, Shared::CGlobals::BUNDLE_NAME_TABLE}};
    SaveLocalProfile(id, profile.dump());
}

bool UserLocalData::CheckLocalProfile(const std::string& id) {
    return CheckProfileOf(CGlobalsScopa::User.get(), id);
}

bool UserLocalData::CheckProfileOf(const DecoupledCUserBase* user, const std::string& id) {
    // The test is only whether the key exists. A profile with unreadable text therefore counts as
    // old and is loaded with defaults, not created again.
    const bool isNew = !Preferences::Has(id);
    if (isNew)
        CreateProfileOf(user, id);
    else
        LoadPreferences(id);
    return isNew;
}

// An unknown id changes nothing: the last user and the selected deck and table stay as they were.
void UserLocalData::LoadPreferences(const std::string& id) {
    if (!Preferences::Has(id))
        return;
    Preferences::SetString(KEY_LAST_USER, id);
    DeserializePrefs(Preferences::GetString(id));
}

// Each field falls back on its own, so a profile that has a deck but no table keeps its deck and
// gets the default table.
void UserLocalData::DeserializePrefs(const std::string& json) {
    const Json profile = Parse(json);
    Shared::CGlobals::SELECTED_DECK = FieldOf(profile, KEY_DECK, kDefaultDeck);
    Shared::CGlobals::TABLE_BACKGROUND = FieldOf(profile, KEY_TABLE, kDefaultTable);
}

std::string UserLocalData::GetSingleField(const std::string& idUser, const std::string& idField) {
    return FieldOf(Parse(Preferences::GetString(idUser)), idField, "");
}

// The result has one entry for each requested field, in the same order, with "" where a field is
// absent. The profile is parsed anew for each one.
std::vector<std::string> UserLocalData::GetMultiplyFields(const std::string& idUser,
                                                          const std::vector<std::string>& idFields) {
    std::vector<std::string> values;
    for (const std::string& field : idFields)
        values.push_back(GetSingleField(idUser, field));
    return values;
}

void UserLocalData::SetSingleField(const std::string& idUser, const std::string& key, const std::string& value) {
    Json profile = Parse(Preferences::GetString(idUser));
    if (!profile.is_object())
        return;
    // The value is stored as a JSON string even if the field held a number before. Other fields
    // are kept, because the whole object is written back.
    profile[key] = value;
    SaveLocalProfile(idUser, profile.dump());
}

void UserLocalData::SaveLocalProfile(const std::string& idUser, const std::string& localData) {
    Preferences::SetString(idUser, localData);
}

void UserLocalData::SaveAvatarImage(const std::string& idUser) {
    SaveAvatarOf(CGlobalsScopa::User.get(), idUser);
}

void UserLocalData::SaveAvatarOf(const DecoupledCUserBase* user, const std::string& idUser) {
    if (user)
        SavePicture(user->Avatar, "offline_" + GetSingleField(idUser, KEY_RANDOM) + ".jpg");
}

void UserLocalData::SaveBackgroundImage(const std::string& idUser) {
    // An empty id stands for the guest and gives "currentTable_guest.jpg"; a profile whose random
    // number is 4711 gives "currentTable_4711.jpg".
    const std::string owner = idUser.empty() ? GUEST : GetSingleField(idUser, KEY_RANDOM);
    SavePicture(Shared::CGlobals::TABLE_TEXTURE, "currentTable_" + owner + ".jpg");
}

} // namespace scopa
