/*
 * Resolves server names to catalogue entries and keeps the player's current choices. The deck,
 * rules and length are held as copies, while the avatar and the frame are shared with their
 * tables, so a picture that is replaced in an entry shows wherever that entry is in use. Changes
 * of rules or length are announced by an event. The frames table is the one that is rebuilt at run
 * time: SetFrames fills it with placeholders, and the pictures arrive later through callbacks.
 */
#include "foundation/player/UserGlobals.h"

#include "engine/io/Files.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/log/CLog.h"

#include <stdexcept>

namespace {

constexpr const char* kBuiltInFrameTitle = "Walnut";
constexpr const char* kFacebookPictureFile = "facebookPicture.png";

/// Never null.
template <class Entry>
std::shared_ptr<Entry> FindOrDefault(const EnumLookupTable<std::shared_ptr<Entry>>& table, std::string_view name,
                                     const char* defaultName) {
    // The requested name is tried first. If the decks lack "xyz", the second pass returns
    // "napoletane"; the throw is reached only when both names are missing.
    for (const std::string_view key : {name, std::string_view(defaultName)}) {
        if (auto entry = table.GetByString(key)) {
            return entry;
        }
    }
    throw std::runtime_error(fmt::format("A catalogue lacks its default entry \"{}\"", defaultName));
}

// Only reports; the fallback itself happens in FindOrDefault. A name that is not empty but unknown
// falls back without this message.
void LogIfEmpty(std::string_view serverName, std::string_view setter) {
    if (serverName.empty()) {
        CLog::Log("Game", fmt::format("UserGlobals.{}() with empty or null value! Using default value...", setter));
    }
}

/// The 3 of "frame_3".
std::optional<int> FrameNumber(std::string_view serverName) {
    const auto pieces = engine::Text::Split(serverName, '_');
    // "frame_3" splits into "frame" and "3". A name without an underscore gives a single piece,
    // and so no number.
    return pieces.size() < 2 ? std::nullopt : engine::Text::ToInt(pieces[1]);
}

} // namespace

// Members are initialised in the order of their declaration, and catalogues_ is declared first, so
// it is filled before the lookups read it. Declaring it after the others would make them search an
// object that does not exist yet.
UserGlobals::UserGlobals(Catalogues catalogues)
    : catalogues_(std::move(catalogues)), cardsType_(*FindOrDefault(catalogues_.decks, {}, DEFAULT_CARDSTYPE)),
      gameType_(*FindOrDefault(catalogues_.rules, {}, DEFAULT_GAMETYPE)),
      pointsType_(*FindOrDefault(catalogues_.lengths, {}, DEFAULT_POINTSTYPE)),
      profilePicture_(GetAvatar(DEFAULT_AVATARNAME)) {
    SetProfileFrame(DEFAULT_FRAMENAME);
}

void UserGlobals::SetCardsType(std::string_view serverName) {
    LogIfEmpty(serverName, "SetCardsType");
    // The overload copies the entry. Unlike a change of rules or length, a change of deck raises
    // no event.
    SetCardsType(*FindOrDefault(catalogues_.decks, serverName, DEFAULT_CARDSTYPE));
}

void UserGlobals::SetGameType(std::string_view serverName) {
    LogIfEmpty(serverName, "SetGameType");
    // The overload raises the event, so raising it here as well would announce one change twice.
    SetGameType(*FindOrDefault(catalogues_.rules, serverName, DEFAULT_GAMETYPE));
}

void UserGlobals::SetGameType(const ::GameType& rules) {
    // Stored before the event, so that a receiver that asks for the current rules gets the new
    // ones. Selecting the same rules again still raises it.
    gameType_ = rules;
    RaiseRulesChanged();
}

void UserGlobals::SetPointsType(std::string_view serverName) {
    LogIfEmpty(serverName, "SetPointsType");
    SetPointsType(*FindOrDefault(catalogues_.lengths, serverName, DEFAULT_POINTSTYPE));
}

void UserGlobals::SetPointsType(const ::PointsType& length) {
    pointsType_ = length;
    RaiseRulesChanged();
}

void UserGlobals::RaiseRulesChanged() const {
    // Both names go out on every change, the length first, whichever of the two was set.
    EventSystem::Raise(&IRulesChange::OnRulesChanged, pointsType_.name, gameType_.name);
}

std::shared_ptr<ListItemType> UserGlobals::GetAvatar(std::string_view avatarName) const {
    return FindOrDefault(catalogues_.avatars, avatarName, DEFAULT_AVATARNAME);
}

void UserGlobals::SetProfileAvatar(std::string_view avatarName) {
    profilePicture_ = GetAvatar(avatarName);
}

void UserGlobals::SetProfileAvatar(const engine::Picture& picture) {
    for (const auto& avatar : catalogues_.avatars.GetList()) {
        // An empty picture matches nothing; without this test it could select an avatar whose own
        // image is empty.
        if (picture && avatar->image == picture) {
            profilePicture_ = avatar;
            return;
        }
    }
    SetProfileAvatar(DEFAULT_AVATARNAME);
}

void UserGlobals::SetFacebookImage(const engine::Picture& picture) {
    CLog::Log("Authentication", picture ? "Setting Facebook Image..." : "Setting Default Facebook Image...");
    if (const auto avatar = catalogues_.avatars.GetByString(FACEBOOK_AVATARNAME)) {
        // The entry is changed in place, so the profile picture follows at once if the Facebook
        // avatar is the current one.
        avatar->image = picture ? picture : DefaultFacebookIcon();
    }
    // An empty picture writes nothing. After a failed write the new picture stays in use in
    // memory.
    if (picture && !engine::Files::Write(engine::Files::InData(kFacebookPictureFile), picture.EncodePng())) {
        CLog::Log("Authentication", "Could not save the Facebook picture");
    }
}

engine::Picture UserGlobals::GetFacebookImage() const {
    const auto avatar = catalogues_.avatars.GetByString(FACEBOOK_AVATARNAME);
    return avatar ? avatar->image : DefaultFacebookIcon();
}

std::shared_ptr<ListItemType> UserGlobals::GetFrame(std::string_view frameName) const {
    const auto frame = catalogues_.frames.GetByString(frameName);
    // FindOrDefault would throw here when the table is empty; this lookup returns null instead.
    return frame ? frame : catalogues_.frames.GetByString(DEFAULT_FRAMENAME);
}

std::shared_ptr<ListItemType> UserGlobals::LatestEarnedFrame() const {
    std::shared_ptr<ListItemType> latest;
    // The id decides, not the place in the table: of awarded frames 2, 7 and 4, the one with 7 is
    // returned. The default frame is passed over because AddFrame marks it as awarded for
    // everybody.
    for (const auto& frame : catalogues_.frames.GetList())
        if (frame->status == ListItemType::kAwarded && frame->serverName != DEFAULT_FRAMENAME &&
            (!latest || frame->id > latest->id))
            latest = frame;
    return latest;
}

void UserGlobals::SetProfileFrame(std::string_view frameName) {
    if (!catalogues_.frames.GetEnum().empty()) {
        profileFrame_ = GetFrame(frameName);
        return;
    }
    // This frame belongs to no table and stays current, even after SetFrames, until
    // SetProfileFrame is called again.
    profileFrame_ = std::make_shared<ListItemType>();
    profileFrame_->id = 1;
    profileFrame_->name = kBuiltInFrameTitle;
    profileFrame_->serverName = DEFAULT_FRAMENAME;
    profileFrame_->image = catalogues_.defaultFrame;
}

engine::Picture UserGlobals::ProfileFrame() const {
    // The pointer is null when a filled table lacked both the requested frame and the default one.
    return profileFrame_ ? profileFrame_->image : engine::Picture();
}

std::string UserGlobals::ProfileFrameServerName() const {
    return profileFrame_ ? profileFrame_->serverName : "";
}

void UserGlobals::SetFrames(const std::vector<FrameEntry>& framesList, const SpriteLoader& loadSprite) {
    // The current frame survives because it is held by a shared pointer, but it is no longer the
    // table's entry: pictures fetched below reach it only once SetProfileFrame has selected it
    // anew.
    catalogues_.frames = {};
    for (const FrameEntry& entry : framesList) {
        // Must come before the fetch, since a loader that answers at once looks the frame up by
        // name.
        AddFrame(entry);
        FetchFramePicture(entry, loadSprite);
    }
}

void UserGlobals::AddFrame(const FrameEntry& entry) {
    const auto frame = std::make_shared<ListItemType>();
    frame->name = entry.title;
    frame->serverName = entry.achievementId;
    frame->requirements = entry.description;
    // The default frame counts as awarded whatever status the entry carries.
    frame->status = entry.achievementId == DEFAULT_FRAMENAME ? ListItemType::kAwarded : entry.status;
    frame->image = catalogues_.defaultFrame;
    // "frame_7" gets 7. A name without a number gets the table's size plus one, taken before the
    // frame is added, so the third entry gets 3.
    frame->id = FrameNumber(entry.achievementId).value_or(static_cast<int>(catalogues_.frames.GetEnum().size()) + 1);
    catalogues_.frames.Add(entry.achievementId, frame);
}

void UserGlobals::FetchFramePicture(const FrameEntry& entry, const SpriteLoader& loadSprite) {
    const auto onSuccess = [this](const std::string& name, const engine::Picture& picture) {
        // Looked up on arrival, not captured, because the table may have been rebuilt during the
        // download; a name that is gone is ignored.
        if (const auto frame = catalogues_.frames.GetByString(name)) {
            frame->image = picture;
        }
    };
    const auto onFailure = [](const std::string& error) { CLog::Log("Network", "Download resource error: " + error); };
    // The success callback uses this object, so it is passed through Guard; the failure callback
    // touches no member and needs none.
    loadSprite(entry.achievementId, entry.imageUrl, Guard(onSuccess), onFailure);
}

bool UserGlobals::IsOpponentFavourite(std::string_view userId) const {
    // False also covers a list that has not arrived yet.
    return favouriteOpponents && favouriteOpponents->Find(userId) != nullptr;
}

bool UserGlobals::IsOpponentBlocked(std::string_view userId) const {
    return blockedOpponents && blockedOpponents->Find(userId) != nullptr;
}

int UserGlobals::GetFreeFavouriteSlots() const {
    // With a limit of 5 and 7 entries this gives -2, so test for more than zero, not for nonzero.
    return favouriteOpponents ? maxFavouriteOpponents - favouriteOpponents->Count() : 0;
}

int UserGlobals::GetFreeBlockedSlots() const {
    return blockedOpponents ? maxBlockedOpponents - blockedOpponents->Count() : 0;
}
