/*
 * Takes a full lobby to a running match between two players. StartMatch seats them and the owner
 * alone creates the match; the CREATE_MATCH event then brings OnAsyncCallback to StartGame, which
 * resets the table, deals and opens the match view. On the way stage_ goes from Starting to
 * Playing and decides which events count, while lobbyIdCache_ tells this match's events from
 * others. playerIds_ keeps the owner at index 0, and the role, the foe and the seed all follow
 * from that order. The relay room is a separate path that a rejoin may wait for.
 */
#include "backend/braincloud/data/OnlineClaims.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendHandlers.h"
#include "backend/contract/events/SocialEvents.h"
#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Text.h"
#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "platform/cloud/CloudClient.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

#include <fmt/core.h>

using namespace protocol;
using platform::Cloud;
using platform::CloudReply;

namespace {

constexpr const char* kFriendlyTable = "friendlyMatch";
// In seconds, counted from StartGame.
constexpr float kBeforePresenceWatch = 3;

/// The owner, then the guest. Their ids and names are the server's.
std::array<MemberProfile, 2> InSeatingOrder(const std::vector<BCGSData>& members) {
    // Needs two members, as at() throws on a shorter list. With the guest listed first, owner is 1
    // and the result is members 1, then 0.
    const std::size_t owner = TextOf(members.at(0), "team") == kOwnerTeam ? 0 : 1;
    const auto read = [](const BCGSData& member) {
        // The member's own "extra" is read first, so that the server's id and name then overwrite
        // whatever it held.
        MemberProfile profile = MemberProfile::Read(ObjectOf(member, "extra"));
        profile.profileId = TextOf(member, "profileId");
        profile.name = TextOf(member, "name");
        return profile;
    };
    return {read(members.at(owner)), read(members.at(1 - owner))};
}

// Must run before turns are taken: OnTurnSubmitted drops a turn whose sender is neither this
// player nor FOEID.
void IntroduceFoe(const MemberProfile& foe) {
    CGlobalsScopa::FOEID = foe.profileId;
    CGlobalsScopa::FOENAME = foe.name;
    CGlobalsScopa::FOEDISPLAYNAME = foe.displayName.empty() ? foe.name : foe.displayName;
    CGlobalsScopa::FOEFBID = foe.facebookId;
    CGlobalsScopa::AVATAR_FOE_NAME = foe.avatar;
    CGlobalsScopa::FRAME_FOE_NAME = foe.frame;
    CGlobalsScopa::FOE_LEVEL = std::to_string(foe.userLevel);
    CGlobalsScopa::AVATAR_FOE = GlobalsManager::Globals().GetAvatar(foe.avatar)->image;
    CGlobalsScopa::FOE_CHAT = foe.chat;
    CGlobalsScopa::FOE_EXP = foe.userExperience;
    CGlobalsScopa::FOE_EXPLVL = foe.userExperienceCurrentLevel;
    CGlobalsScopa::FOE_NXEXPLVL = foe.userExperienceNextLevel;
    if (!foe.facebookId.empty() && foe.facebookId == GlobalsManager::Settings().LogData.idFacebook)
        Log("Facebook ID Foe is the same as User Id");
}

/// The result views count up from these.
void RememberBalances() {
    if (const auto bar = TopBar::Instance())
        bar->SaveLastCurrency();
}

void SendAnalyticsData(const std::string& tableName, int price) {
    const UserSettings& player = GlobalsManager::Settings();
    EventSystem::Raise(&IAnalyticsCallbacks::OnPlayStart, tableName, player.lastTableGuid, price, player.Currency1(), 0,
                       0, player.Currency2());
}

// The result is only logged; what happens next depends on the check alone.
void OnFeeAnswered(ResponseType result, const std::shared_ptr<TableCheckData>& check) {
    if (result == ResponseType::Success)
        Log("Table Check complete with success!");
    else if (result == ResponseType::ServiceUnavailable)
        Log("No service available to perform Table Check operation!");
    else
        Log("Table Check complete with some errors!");
    if (!check)
        return;

    const int fee = ::CGlobals::MULTIPLAYER_PAY;
    if (check->errorType == TableCheckData::ErrorType::InsufficientCurrency)
        Log(fmt::format("Player currency is under {}, unable to play at table {}!", fee, kFriendlyTable));
    // Zero passes, since a player may spend their last coins on the fee: 100 less a fee of 100 is
    // still a valid balance. Only a negative total is turned away.
    if (check->errorType != TableCheckData::ErrorType::None || check->newTotalCurrency < 0)
        return;
    Log(fmt::format("Player can play at table {}, new currency is {}!", kFriendlyTable, check->newTotalCurrency));
    GlobalsManager::Settings().SetCurrency1(check->newTotalCurrency);
    // OpenMatchView saved the balances before the fee was asked for, so they are saved again now
    // that it is taken.
    RememberBalances();
    SendAnalyticsData("friends", fee);
}

/// The match goes on whatever the answer.
void PayFriendlyTable(const engine::Owner& owner) {
    // Without a table handler no fee is asked for, and no play start is reported for the friendly
    // match either.
    if (auto* tables = FindBackendComponent<BackendTableHandler>())
        tables->CheckFunds(kFriendlyTable, ::CGlobals::MULTIPLAYER_PAY, 0, owner.Guard(OnFeeAnswered));
}

} // namespace

void MultiplayerManager::StartMatch() {
    if (fullLobbyId_.empty())
        return;
    // Emptying fullLobbyId_ makes a second call return at the check above, so one lobby starts one
    // match.
    lobbyIdCache_ = std::exchange(fullLobbyId_, "");
    stage_ = Stage::Starting;
    // Has to come before IsOwner below, which compares this player's id with the first entry.
    playerIds_ = InSeatingOrder(membersCache_);
    lobbyEntryId_.clear();
    SetEnabledMatchmaking(false);

    if (LobbyView* view = LobbyView::Current()) {
        view->ShowFindPlayer(false);
        view->ShowStartMatchPopup();
    }
    AudioManager::Play(AudioManagerHelper::Matchmaking);
    // The guest does nothing more here and waits for the CREATE_MATCH event, which starts the
    // owner's game too.
    if (IsOwner())
        CreateMatch();
}

/// The state holds the deal of the server's seed, as this app makes it, which the server checks.
void MultiplayerManager::CreateMatch() {
    const auto& [owner, guest] = playerIds_;
    const std::string state = Json({{"seed", owner.seed},
                                    {"deck", BuildMultiplayerDeck(owner.seed)},
                                    {"members", BCGSValue::List{membersCache_[0].JSON(), membersCache_[1].JSON()}}});
    // A JSON array of one, put together by hand around the guest's object.
    const std::string opponents = "[" + Json({{"platform", "BC"}, {"id", guest.profileId}}) + "]";
    Cloud().Match().CreateMatchWithInitialTurn(opponents, state, owner.profileId,
                                               Logging("Success Create Match| ", "Failed Create Match| "));
}

void MultiplayerManager::OnAsyncCallback(const std::string& json) {
    const BCGSData event(json);
    const BCGSData data = ObjectOf(event, "data");
    const std::string operation = TextOf(event, "operation");
    // Handled before the match id is compared, because the paid match may be an earlier one.
    if (operation == "GAME_PAID")
        return OnGamePaidByServer(data);
    // A match takes the id of its lobby.
    if (TextOf(data, "matchId") != lobbyIdCache_)
        return;

    // The stage keeps a repeated CREATE_MATCH from dealing again once play has begun, and drops
    // turns that come before the table is set.
    if (operation == "CREATE_MATCH" && stage_ == Stage::Starting)
        StartGame();
    else if (operation == "SUBMIT_TURN" && stage_ == Stage::Playing)
        ReceiveTurn(data);
}

/// Of any match, this one's too: the player hears of it on the home page, with their balance and record reloaded. A
/// claim of it that this device still keeps would only say again that it is on the account.
void MultiplayerManager::OnGamePaidByServer(const BCGSData& paid) {
    const std::string matchId = TextOf(paid, "matchId");
    Log("The server has paid the game of match " + matchId + " by itself");
    OnlineClaims::Settled(matchId);
    // The name comes from the event and not from the foe's globals, which may describe the
    // opponent of another match.
    OnlineClaims::Tell({matchId, paid, TextOf(ObjectOf(paid, "opponent"), "name"), true});
}

// The order matters: seating refreshes playerIds_, the deal takes its seed from there, and
// OpenMatchView keeps that seed and sets the table id that the analytics below report.
void MultiplayerManager::StartGame() {
    // Turns go out with this number, and OnTurnSubmitted moves it to one past the last seen: after
    // turn 1 it is 2.
    turnVersion_ = 1;
    turns_.BeginAtFirst();
    SeatPlayers();
    DealFromTheServersSeed();
    RememberMatch();
    InvokeUnscaled("EnableCheckPresence", kBeforePresenceWatch, [this] { WatchFoe(); });
    OpenMatchView();

    if (friendlyMatch_)
        PayFriendlyTable(*this);
    else
        SendAnalyticsData("multiplayer", 0);
}

// Clears what an earlier match left in the manager, so that its flags, snapshot request and foe
// don't carry over.
void MultiplayerManager::SeatPlayers() {
    CleanFoeChache();
    askedForTable_ = seatHeldByFoe_ = claimingEnded_ = takingSeatBack_ = foeSeatKept_ = false;
    SeatFoe();
    // ReceiveThrow pushes the foe's throws into this queue; one left over would otherwise be
    // waiting in the new match.
    HandleNetwork::CleanQueue();
    // Read again from membersCache_, so that records updated since StartMatch count.
    playerIds_ = InSeatingOrder(membersCache_);
    waitForFoe_ = networkErrorWaits_ = false;
    foeReadySeed_.reset();
    newGameAccepted_.clear();
    snapshotRequest_.Stop();
    foeAwaitsDeal_ = false;
    leftMatchId_.clear();
    leftFoeId_.clear();

    // The match is not an online one until its view opens.
    HandleNetwork::SetRole(HandleNetwork::SINGLE_PLAYER, IsOwner() ? 1 : 2);
    Log(fmt::format("Network id: {}", HandleNetwork::MY_NETWORK_ID));
    Log(fmt::format("Gathering Foe data, {} is the owner of the Lobby...", IsOwner() ? "User" : "Foe"));
    // The owner sits at 0, so the owner's foe is entry 1 and the guest's is entry 0.
    IntroduceFoe(playerIds_[IsOwner() ? 1 : 0]);
}

/// The server drew the seed at seating and put it into both members' records; neither app chooses the deal.
void MultiplayerManager::DealFromTheServersSeed() const {
    // Both apps take the owner's entry, and CreateMatch builds its deck from the same one, so the
    // two tables and the match state agree.
    HandleNetwork::SEED_MULTIPLAYER = playerIds_[0].seed;
    HandleNetwork::DECK_MULTIPLAYER = BuildMultiplayerDeck(HandleNetwork::SEED_MULTIPLAYER);
    Log("Abilito questo mazzo: " + HandleNetwork::DECK_MULTIPLAYER);
}

void MultiplayerManager::OpenMatchView() {
    // From here on OnAsyncCallback lets SUBMIT_TURN through.
    stage_ = Stage::Playing;
    lobbyId_.clear();
    dealSeed_ = HandleNetwork::SEED_MULTIPLAYER;
    connectionId_ = BraincloudManager::userContextId;
    HandleNetwork::SINGLE_PLAYER = false;
    GlobalsManager::Settings().lastTableGuid = Util::GetGUIDMultiplayer();
    UIViewExtensions::GetViewModel<EndMatchViewModel>().NewGame();
    RememberBalances();
    if (LobbyView* view = LobbyView::Current())
        view->closeAllPopup();
    engine::Flow::Send(kMatchNode, "StartMultiplayer");
}

// Means something only once playerIds_ is in seating order.
bool MultiplayerManager::IsOwner() const {
    return playerIds_[0].profileId == MyId();
}

void MultiplayerManager::ConnectToRoom(const BCGSData& room) {
    const std::string lobbyId = TextOf(room, "lobbyId");
    const BCGSData address = ObjectOf(room, "connectData");
    // The address and port are only logged, with 0 for a missing port; the connection below is
    // made with the lobby id and passcode.
    Log(fmt::format("Connetto ROOM {}, {}, {}", lobbyId, TextOf(address, "address"),
                    NumberOf(ObjectOf(address, "ports"), "tcp").value_or(0)));

    // Success needs no step here, as the CONNECT message in OnRelaySystemCallback carries a
    // waiting rejoin on. Failure does so itself, or shows the error if the player is at the match.
    const auto onAnswer = [this](const CloudReply& reply) {
        if (reply.Ok())
            return;
        Log("Failed connect room | " + Describe(reply));
        // A rejoin can do without the room.
        if (std::exchange(awaitingRoom_, false))
            GetTableStatus();
        else if (LobbyView* view = LobbyView::Current(); view && engine::Flow::IsAt(kMatchNode))
            view->PopupGenericNetworkError(reply.text, "exitTable");
    };
    Cloud().Relay().Connect(lobbyId, TextOf(room, "passcode"), Guard(onAnswer));
}

void MultiplayerManager::OnRelaySystemCallback(const std::string& json) {
    const BCGSData event(json);
    const std::string operation = TextOf(event, "op");
    const std::vector<std::string> connection = engine::Text::Split(TextOf(event, "cxId"), ':');
    Log(fmt::format("RelaySystem -> {} {}", operation, connection.size() > 1 ? connection[1] : ""));

    // Taking the flag down as it is read means that GetTableStatus runs once for a wait, whether
    // CONNECT or a failed answer comes first. A CONNECT that nobody awaits does nothing.
    if (operation == "CONNECT" && std::exchange(awaitingRoom_, false))
        GetTableStatus();
    else if (operation == "DISCONNECT")
        ShowFoeDisconnected();
}
