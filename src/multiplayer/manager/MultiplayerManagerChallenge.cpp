/*
 * Runs a direct challenge between two players, from the request to the lobby it turns into, with
 * challenge_ as the record of the one in progress. The sender's record has isMine set and no
 * foeCache; a Yes fills foeCache with the guest's profile and leads to FindPlayers with the
 * guest's connection. On the receiving side, accepting fills foeCache with the player's own
 * profile. BeginChallenge starts an expiry timer with each record, and CleanFoeChache drops the
 * two together. Once the lobby is full, SeatChallengeGuest checks its members against the record.
 */
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "cardtable/cards/HandleDataDeckBase.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/tables/Constants.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"

#include <algorithm>

using namespace protocol;

namespace {

constexpr const char* kChallengeExpiry = "ChallengeExpiry";
/// The challenged player's countdown starts when the challenge reaches them, so a sent challenge stands this much
/// longer, for the Yes of its last second to come back.
constexpr float kLateAnswerGrace = 5;

} // namespace

// With no lobby view on screen, the chat counts as off.
MemberProfile MultiplayerManager::MyProfile() {
    const LobbyView* view = LobbyView::Current();
    return MemberProfile::Mine(view && view->chatEnabled);
}

MemberProfile MultiplayerManager::GetMyExtraData() {
    return MyProfile();
}

bool MultiplayerManager::IsBlocked(const std::string& profileId) {
    return GlobalsManager::Globals().IsOpponentBlocked(profileId);
}

bool MultiplayerManager::IsFriend(const std::string& profileId) {
    return GlobalsManager::Globals().IsOpponentFavourite(profileId);
}

// An open challenge counts as busy too, so a second challenger is declined while the first still
// waits. The wait for the foe counts only within an online match.
bool MultiplayerManager::IsBusy() const {
    const bool isAtTable =
        GameManager::IsMatchRunning() || GlobalsManager::Settings().isUserPlaying || (IsInOnlineMatch() && waitForFoe_);
    return isAtTable || challenge_ || stage_ == Stage::Starting || stage_ == Stage::Rejoining;
}

// An accepted challenge gets the start time on either side, a received one the popup time, and a
// sent one the popup time plus the grace. With a popup time of 20, for example, the receiver's
// record lasts 20 and the sender's 25. The old record and its timer go first, so an earlier timer
// cannot erase the new challenge.
void MultiplayerManager::BeginChallenge(Challenge challenge) {
    CleanFoeChache();
    float lifetime = Constants::TIMEOUT_MULTIPLAYER_POPUP;
    if (challenge.foeCache)
        lifetime = Constants::TIMEOUT_MULTIPLAYER_START;
    else if (challenge.isMine)
        lifetime += kLateAnswerGrace;
    // Read before the move below empties the argument. It outlives challenge_, which lets
    // OnChallengeAccepted recognise a Yes that comes after the expiry.
    if (challenge.isMine)
        lastChallengedId_ = challenge.friendId;
    challenge_ = std::move(challenge);
    InvokeUnscaled(kChallengeExpiry, lifetime, [this] { CleanFoeChache(); });
}

void MultiplayerManager::CleanFoeChache() {
    CancelInvoke(kChallengeExpiry);
    challenge_.reset();
}

// True only between sending a challenge and its first Yes. Once foeCache is set, a repeated Yes is
// no longer an answer.
bool MultiplayerManager::AwaitsAnswerFrom(const std::string& profileId) const {
    return challenge_ && challenge_->isMine && !challenge_->foeCache && challenge_->friendId == profileId;
}

void MultiplayerManager::SendJoinRequestToFriend(const std::string& profileId, const std::string& friendId) {
    // The record exists before the request goes out, so that an answer finds it.
    BeginChallenge({.friendId = friendId, .isMine = true});
    SendMessage(friendId, Json({{"command", MSG_FRIEND_JOIN_REQUEST},
                                {"profileId", profileId},
                                {"foeId", friendId},
                                {"extra", GetMyExtraData().Write()}}));
}

void MultiplayerManager::OnChallengeReceived(const Message& message) {
    LobbyView* view = LobbyView::Current();
    // The player's own messages and those of blocked players get no reply at all, while a busy
    // player sends a decline.
    if (!view || message.senderId == MyId() || IsBlocked(message.senderId))
        return;
    if (!view->isFree || IsBusy()) {
        SendMessage(message.senderId, Json({{"command", MSG_FRIEND_JOIN_DECLINED}}));
        return;
    }
    view->ShowFriendJoinPopup(message.senderName, message.senderId);
    view->OnEndFindPlayer();
    LeaveLobby();
    // Without foeCache the record means that the popup is still unanswered; AcceptFriendChallenge
    // replaces it.
    BeginChallenge({.friendId = message.senderId});
}

void MultiplayerManager::AcceptFriendChallenge(const std::string& challengerId) {
    // On this device foeCache is the player's own profile. SeatChallengeGuest looks up the member
    // by that id, so both devices adjust the same seat, the guest's.
    BeginChallenge({.friendId = challengerId, .foeCache = GetMyExtraData()});
    SendMessage(challengerId, Json({{"command", MSG_FRIEND_JOIN_ACCEPTED},
                                    {"profileId", challengerId},
                                    {"foeId", MyId()},
                                    {"foeCtxId", BraincloudManager::userContextId},
                                    {"extra", MyProfile().Write()}}));
}

void MultiplayerManager::DeclineFriendChallenge(const std::string& challengerId) {
    // A challenge from somebody else stays open; the decline is sent in either case.
    if (challenge_ && challenge_->friendId == challengerId)
        CleanFoeChache();
    SendMessage(challengerId, Json({{"command", MSG_FRIEND_JOIN_DECLINED}}));
}

void MultiplayerManager::OnChallengeAccepted(const Message& message) {
    const std::string connectionId = TextOf(message.content, "foeCtxId");
    // An empty id would make FindPlayers start an open search instead of a lobby for this guest.
    if (connectionId.empty())
        return;
    if (!AwaitsAnswerFrom(message.senderId)) {
        // Otherwise they would wait for a match that nobody is setting up.
        const bool isSettingUp = challenge_ && challenge_->friendId == message.senderId;
        // Only the player challenged last is told of the expiry. A second Yes while the lobby is
        // being set up gets no reply, since a decline would undo the challenge on their side.
        if (message.senderId == lastChallengedId_ && !isSettingUp)
            SendMessage(message.senderId, Json({{"command", MSG_FRIEND_JOIN_DECLINED}, {"expired", true}}));
        return;
    }
    MemberProfile guest = MemberProfile::Read(ObjectOf(message.content, "extra"));
    // The id comes from the message's sender, so it matches friendId whatever the extra holds.
    guest.profileId = message.senderId;
    BeginChallenge({.friendId = message.senderId, .isMine = true, .foeCache = std::move(guest)});
    if (LobbyView* view = LobbyView::Current())
        view->isFree = false;
    // With a connection id, FindPlayers leaves challenge_ alone, and SeatChallengeGuest still
    // finds it when the lobby fills.
    FindPlayers(connectionId);
}

void MultiplayerManager::OnChallengeDeclined(const Message& message) {
    // A No also counts after this player's own Yes, when the challenger's record has run out. Once
    // the match is starting it no longer does.
    const bool acceptedTheirs = challenge_ && !challenge_->isMine && challenge_->foeCache &&
                                challenge_->friendId == message.senderId && stage_ != Stage::Starting;
    if (!AwaitsAnswerFrom(message.senderId) && !acceptedTheirs)
        return;
    CleanFoeChache();
    LobbyView* view = LobbyView::Current();
    if (view && acceptedTheirs)
        view->ShowChallengeExpiredPopup(message.senderName);
    else if (view)
        view->ShowJoinDeclinedPopup(message.senderName);
}

/// False unless the full lobby is that of an accepted challenge.
bool MultiplayerManager::SeatChallengeGuest() {
    // Reads challenge_ without a check, so it may run only after the first two tests of the
    // condition below.
    const auto isFriend = [this](const BCGSData& member) {
        return TextOf(member, "profileId") == challenge_->friendId;
    };
    if (!challenge_ || !challenge_->foeCache || std::none_of(membersCache_.begin(), membersCache_.end(), isFriend))
        return false;
    // The looks and the seed stay the server's; the device adds only whether the friend shows the chat.
    for (BCGSData& member : membersCache_) {
        if (TextOf(member, "profileId") != challenge_->foeCache->profileId)
            continue;
        MemberProfile seated = MemberProfile::Read(ObjectOf(member, "extra"));
        seated.profileId = challenge_->foeCache->profileId;
        seated.chat = challenge_->foeCache->chat;
        member.SetBCGSData("extra", BCGSData(seated.Write()));
    }
    return true;
}
