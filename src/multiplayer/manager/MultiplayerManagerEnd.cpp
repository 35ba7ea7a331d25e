/*
 * Leads two players from one deal to the next and finally out of the match. GenerateAndSendNewSeed
 * prepares the next seed and deck, and EnableWaitForFoe and SetPlayerReady hold the table until
 * the players are ready for it. The answers about another game gather in newGameAccepted_, which
 * decides between a restart and leaving. CompleteCurrentMatch reports the end to the server and
 * uses stage_ to do so once per match. The count of abandoned matches is kept in the preferences.
 */
#include "cardrules/online/OnlineRules.h"
#include "cardtable/cards/HandleDataDeckBase.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/MatchHost.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/views/Flow.h"
#include "foundation/log/CLog.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "platform/cloud/CloudClient.h"

using namespace protocol;

namespace {

constexpr const char* kAbandonedPreference = "AbandonedCount";

/// A player who leaves while the server is away loses the match once it is back, however much later: until then the
/// other's computer would play the seat, and could win it for them.
void AbandonUntilAnswered(const std::string& ownerId, const std::string& matchId) {
    // The ids are captured by value and no manager is involved, so the retries do not depend on
    // one. Only a network failure leads to another try; a refusal by the server ends them as much
    // as a success does.
    platform::Cloud().Match().AbandonMatch(ownerId, matchId, [ownerId, matchId](const platform::CloudReply& reply) {
        Log(reply.Ok() ? "Success Complete Match | " + reply.text : "Failed Complete Match | " + Describe(reply));
        if (reply.status == platform::CloudReply::kNetworkFailure)
            AbandonUntilAnswered(ownerId, matchId);
    });
}

} // namespace

/// Each deal's seed follows from the one before, on both devices and at the server's referee, also when the computer
/// plays for an opponent who left: nobody sends it, and so nobody chooses it.
void MultiplayerManager::GenerateAndSendNewSeed(bool) {
    newGameAccepted_.clear();
    // dealSeed_ is not advanced here but in SetPlayerReady, once this player is at the new deal.
    // Calling this again before then gives the same seed and the same deck.
    const int seed = online::NextSeed(dealSeed_);
    HandleNetwork::SEED_MULTIPLAYER = seed;
    HandleNetwork::DECK_MULTIPLAYER = BuildMultiplayerDeck(seed);
}

std::string MultiplayerManager::BuildMultiplayerDeck(int seed) {
    return HandleDataDeckBase::DeckToStringCompact(NamesOf(online::Deal(seed)));
}

// SEED_MULTIPLAYER must already hold the coming deal's seed. If the foe reported seed 7 early and
// this deal is 7 too, they count as ready at once; a report left from the previous deal does not
// match and is ignored.
void MultiplayerManager::EnableWaitForFoe() {
    waitForFoe_ = true;
    playersReady_.clear();
    // A quicker opponent may have the next hand on the table already.
    if (foeReadySeed_ == HandleNetwork::SEED_MULTIPLAYER)
        playersReady_.insert(CGlobalsScopa::FOEID);
}

void MultiplayerManager::SendPlayerReady(const std::string& profileId) {
    SendMessage(
        profileId,
        Json({{"command", MSG_PLAYER_READY}, {"profileId", MyId()}, {"seed", HandleNetwork::SEED_MULTIPLAYER}}));
}

void MultiplayerManager::OnFoeReady(const BCGSData& content) {
    // The seed is kept even when nobody is waiting yet, for EnableWaitForFoe to compare later.
    foeReadySeed_ = NumberOf(content, "seed");
    if (waitForFoe_)
        SetPlayerReady(CGlobalsScopa::FOEID);
    else if (OnlineMatchView* view = OnlineMatchView::Current())
        view->CheckNetworkPopup();
}

void MultiplayerManager::SetPlayerReady(const std::string& profileId) {
    // From here on the next seed is derived from the deal this player has just reached.
    if (profileId == MyId())
        dealSeed_ = HandleNetwork::SEED_MULTIPLAYER;
    // The insert reports false for a player already in the set, so a repeated ready message does
    // not count as both being ready a second time.
    const bool isNews = playersReady_.insert(profileId).second;
    // When the computer has taken the foe's seat, no ready message is awaited and this player's
    // own is enough.
    const bool playsAlone = IsFoeReplaced() && profileId == MyId();
    const bool bothReady = isNews && playersReady_.size() == playerIds_.size();
    if (playsAlone) {
        CLog::Log("Game", "Player Ready. Sono in MONOPLAYER, abilita autobot.");
        SeatComputerAgain();
        AnswerAfterDeal();
    }
    if (MatchHost* host = MatchHost::Current(); host && waitForFoe_ && (playsAlone || bothReady))
        host->WaitForFoePopup(false);
    CLog::Log("Game", "Players pronti " + engine::Text::Join({playersReady_.begin(), playersReady_.end()}, ", "));
}

void MultiplayerManager::AcceptNewGame(const std::string& opponentId) {
    // The message goes out before the answer is recorded, because recording it can restart the
    // game or leave it at once.
    SendMessage(opponentId, Json({{"command", MSG_ACCEPT_NEW_GAME}, {"profileId", MyId()}}));
    SetPlayerAccepted(MyId(), PLAYER_ACCEPT);
}

void MultiplayerManager::DeclineNewGame(const std::string& opponentId) {
    SendMessage(opponentId, Json({{"command", MSG_DECLINE_NEW_GAME}, {"profileId", MyId()}}));
    SetPlayerAccepted(MyId(), PLAYER_DECLINE);
}

void MultiplayerManager::SetPlayerAccepted(const std::string& profileId, int answer) {
    newGameAccepted_[profileId] = answer;
    const int outcome = HavePlayerAccepted();
    if (outcome == PLAYER_ACCEPT) {
        // Emptied before the restart, so that these answers do not count for the question after
        // the next game.
        newGameAccepted_.clear();
        if (LobbyView* view = LobbyView::Current())
            view->closePopupWaiter();
        engine::Flow::Send(kMatchNode, "RestartGame");
    } else if (outcome == PLAYER_DECLINE && answer == PLAYER_ACCEPT && profileId == MyId()) {
        // Reached when this player accepts after the foe has already declined.
        FoeLeaveGame(true);
    }
}

// A single decline settles the matter, whatever the others said. Otherwise every player must have
// accepted: one accept out of two players is 1 against 2, which still means waiting.
int MultiplayerManager::HavePlayerAccepted() const {
    std::size_t accepted = 0;
    for (const auto& [profileId, answer] : newGameAccepted_) {
        if (answer == PLAYER_DECLINE)
            return PLAYER_DECLINE;
        accepted += answer == PLAYER_ACCEPT ? 1 : 0;
    }
    return accepted == playerIds_.size() ? PLAYER_ACCEPT : PLAYER_WAIT;
}

void MultiplayerManager::LeaveGame(const std::string& profileId, int gameOverCode) {
    CleanLobbyLocal();
    // The match and the foe are remembered only when this player is the one leaving, not when the
    // call is about the opponent.
    if (profileId == MyId()) {
        leftMatchId_ = lobbyIdCache_;
        leftFoeId_ = CGlobalsScopa::FOEID;
    }
    // Addressed to both seats, so this player's own id is among the recipients.
    BroadcastMessage({playerIds_[0].profileId, playerIds_[1].profileId},
                     Json({{"command", MSG_LEAVE_GAME}, {"profileId", profileId}, {"abandoned", gameOverCode}}));
}

void MultiplayerManager::CloseGameConnection(int gameOverCode) {
    StopAllPingPongTimeout();
    CompleteCurrentMatch(gameOverCode);
}

void MultiplayerManager::CompleteCurrentMatch(int gameOverCode) {
    waitForFoe_ = false;
    // The stage turns idle whatever it was, but only a match that was being played is reported. A
    // second call finds it idle and returns, so the server gets one report.
    if (std::exchange(stage_, Stage::Idle) != Stage::Playing)
        return;

    // Every code other than GAMEOVER_COMPLETE goes to the server as an abandoned match. Both calls
    // name the match by the first player's id and the lobby id.
    if (gameOverCode == GAMEOVER_COMPLETE)
        platform::Cloud().Match().CompleteMatch(playerIds_[0].profileId, lobbyIdCache_,
                                                Logging("Success Complete Match | ", "Failed Complete Match | "));
    else
        AbandonUntilAnswered(playerIds_[0].profileId, lobbyIdCache_);
    StopCheckPresence();
}

// Stored in the preferences, not in the manager, so the count carries over from one session to the
// next.
void MultiplayerManager::IncAbandonedMatchCount() {
    Log("User abandoned match!");
    engine::Preferences::SetInt(kAbandonedPreference, engine::Preferences::GetInt(kAbandonedPreference) + 1);
}

void MultiplayerManager::ResetAbandonedMatchCount() {
    Log("Resetting abandoned match count...");
    engine::Preferences::SetInt(kAbandonedPreference, 0);
}

int MultiplayerManager::GetAbandonedMatchCount() {
    const int count = engine::Preferences::GetInt(kAbandonedPreference);
    Log(fmt::format("User has abandoned {} matches so far", count));
    return count;
}
