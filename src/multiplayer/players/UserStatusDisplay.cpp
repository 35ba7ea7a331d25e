/*
 * Fills one panel from either the player's settings or the opponent's globals, and runs the
 * opponent's two buttons. `Awake` must come before `SetUp`, since it creates the avatar display
 * that both fillings use. Requests from the buttons are answered later, when the globals may
 * already describe somebody else, so each keeps the opponent's id from the moment of the press and
 * compares it before it touches the buttons.
 */
#include "multiplayer/players/UserStatusDisplay.h"

#include "backend/contract/events/SocialEvents.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "engine/views/Controls.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/players/Contacts.h"
#include "multiplayer/players/Portrait.h"
#include "ui/layout/CanvasGroupExtensions.h"
#include "ui/player/AvatarDisplay.h"

namespace {

// Copies the globals into a record of its own, which stays the same when a new opponent overwrites
// them.
OpponentData Foe() {
    OpponentData foe;
    foe.id = CGlobalsScopa::FOEID;
    foe.username = CGlobalsScopa::FOENAME;
    foe.avatar = CGlobalsScopa::AVATAR_FOE_NAME;
    foe.frame = CGlobalsScopa::FRAME_FOE_NAME;
    foe.level = CGlobalsScopa::FOE_LEVEL;
    foe.facebookId = CGlobalsScopa::FOEFBID;
    return foe;
}

} // namespace

void UserStatusDisplay::Awake() {
    avatarDisplay_ = Object().Add<AvatarDisplay>(Find("experience"));
    Find<engine::Button>("addFoe").OnClick(*this, [this] { DoAddFoeToFriend(); });
    Find<engine::Button>("blockFoe").OnClick(*this, [this] { DoBlockFoe(); });
}

void UserStatusDisplay::SetUp(bool isPlayer) {
    Root().Set("mine", isPlayer);
    avatarDisplay_->followsPlayer = isPlayer;
    if (isPlayer)
        ShowPlayer();
    else
        ShowFoe();
}

void UserStatusDisplay::ShowPlayer() const {
    const UserSettings& player = GlobalsManager::Settings();
    Root().Set("name", player.DisplayName);
    Root().Set("chat", Contacts::IsChatAllowed());
    Find<engine::Image>("avatarImage").SetPicture(GlobalsManager::Globals().ProfilePicture());
    Find<engine::Image>("frameImage").SetPicture(GlobalsManager::Globals().ProfileFrame());
    Find<engine::Label>("userLevel").SetText(std::to_string(player.UserLevel));
    avatarDisplay_->UpdateExperienceSlider(player.UserExperience, player.UserExperienceCurrentLevel,
                                           player.UserExperienceNextLevel);
    // The same panel may have shown an opponent before, so the buttons are put away explicitly.
    SetupFriendsButtons(false);
}

void UserStatusDisplay::ShowFoe() const {
    Root().Set("name", CGlobalsScopa::FOEDISPLAYNAME);
    Root().Set("chat", CGlobalsScopa::FOE_CHAT);
    ShowPortrait(Root(), Foe());
    avatarDisplay_->UpdateExperienceSlider(CGlobalsScopa::FOE_EXP, CGlobalsScopa::FOE_EXPLVL,
                                           CGlobalsScopa::FOE_NXEXPLVL);

    // Somebody who is already a favourite is offered neither button, so blocking is hidden along
    // with befriending.
    const bool isFriend = GlobalsManager::Globals().IsOpponentFavourite(CGlobalsScopa::FOEID);
    if (isFriend)
        CLog::Log("Multiplayer", "Sono amico di " + CGlobalsScopa::FOEID + ", nascondi i bottoni amicizia.");
    SetupFriendsButtons(!isFriend);
}

void UserStatusDisplay::SetupFriendsButtons(bool show) const {
    Root().Set("offersButtons", show);
}

void UserStatusDisplay::SetVisibility(bool show) const {
    CanvasGroupExtensions::SetVisibility(Root(), show);
}

void UserStatusDisplay::ShowPlayedByComputer(bool shown) const {
    Root().Set("playedByComputer", shown);
}

void UserStatusDisplay::OnAspectRatioValuesChanged(AspectRatioType /*type*/, const AspectRatioValues& values) {
    const engine::Vec2 position = Root().Position();
    // Only the height changes. Without a "top" value the current one is written back, and the
    // panel stays where it is.
    Root().SetPosition({position.x, values.GetValue("top", position.y)});
}

void UserStatusDisplay::DoBlockFoe() {
    const OpponentData foe = Foe();
    // The callback may use `this` because `ConfirmBlock` guards it with the owner passed here. The
    // question shows the display name, the confirmation afterwards the username.
    Contacts::ConfirmBlock(*this, foe, CGlobalsScopa::FOEDISPLAYNAME, [this, foe] {
        MultiplayerScreen::ShowBlockedFoePopup(foe.username);
        // The screen may have closed while the backend was answering.
        if (MultiplayerScreen::Instance)
            MultiplayerScreen::Instance->RefreshChat(foe.id, MultiplayerScreen::Relation::Blocked, true);
        HideButtonsAbout(foe.id);
    });
}

void UserStatusDisplay::DoAddFoeToFriend() {
    // An empty name means that nothing was sent: no popup appears and the buttons stay for another
    // try.
    const auto onSent = Guard([this, foeId = CGlobalsScopa::FOEID](const std::string& name) {
        if (name.empty())
            return;
        MultiplayerScreen::ShowFriendshipSendedPopup(name);
        HideButtonsAbout(foeId);
    });
    EventSystem::Raise(&IGetOpponentsDataCallback::SendFriendship, CGlobalsScopa::FOEID, CGlobalsScopa::FOEDISPLAYNAME,
                       onSent);
}

// If A was blocked and B is the opponent when the answer comes, the ids differ and B keeps both
// buttons.
void UserStatusDisplay::HideButtonsAbout(const std::string& foeId) const {
    // A slow answer may find the next opponent in the panel.
    if (foeId == CGlobalsScopa::FOEID)
        SetupFriendsButtons(false);
}
