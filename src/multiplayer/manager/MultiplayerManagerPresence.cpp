#include "backend/braincloud/realtime/BraincloudManager.h"
#include "cardrules/online/OnlineRules.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/match/MatchHost.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/players/CPlayer.h"
#include "cardtable/tables/Constants.h"
#include "engine/views/Flow.h"
#include "foundation/text/Lang.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "platform/cloud/CloudClient.h"
#include "ui/popups/StandardPopups.h"
#include "ui/views/ViewModels.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

using namespace protocol;
using platform::Cloud;

namespace {

constexpr const char* kFoeIsAutobot = "FoeIsAutobot";
constexpr float kBeforeComputerSitsAgain = 4;
constexpr const char* kFoeAway = "FoeAway";
/// An opponent whose channel dropped, or whose server restarted, is waited for this long before the computer takes
/// their seat. Their app takes the game up from this table once it is back, however much later.
constexpr float kFoeReconnectSeconds = Constants::TIMEOUT_RTT_POPUP + 5;
constexpr const char* kFoeReturning = "FoeReturning";
/// An opponent who asked for the match and then neither asked for the table nor left is replaced after this long.
constexpr float kFoeReturningSeconds = Constants::TIMEOUT_MULTIPLAYER_POPUP * 2;
constexpr const char* kFoeIdle = "FoeIdle";
/// An opponent who stays at the table and throws nothing for this long, when the table awaits their throw, has walked
/// away. The server gives their seat by itself after 60 s without a counted throw or a change of seat; an older one
/// gives it only when asked, which this does with a margin for its clock.
constexpr float kFoeIdleSeconds = 70;

} // namespace

void MultiplayerManager::EnableCheckPresence(const std::vector<OpponentData>& opponents) {
    std::vector<std::string> profileIds;
    profileIds.reserve(opponents.size());
    for (const OpponentData& opponent : opponents)
        profileIds.push_back(opponent.id);
    Cloud().Presence().RegisterListenersForProfiles(
        profileIds, true, Logging("Success EnableCheckPresence| ", "Failed EnableCheckPresence| "));
}

void MultiplayerManager::SetPresenceVisibility(bool visible) {
    Cloud().Presence().SetVisibility(visible,
                                     Logging("Success SetPresenceVisibility | ", "Failed SetPresenceVisibility | "));
}

void MultiplayerManager::StopCheckPresence() {
    Cloud().Presence().StopListening(Logging("Success StopCheckPresence | ", "Failed StopCheckPresence | "));
}

void MultiplayerManager::WatchFoe() const {
    if (!IsInOnlineMatch() || IsFoeReplaced())
        return;
    OpponentData foe;
    foe.id = CGlobalsScopa::FOEID;
    EnableCheckPresence({foe});
}

void MultiplayerManager::OnEventCallback(const std::string& json) {
    const BCGSData event(json);
    const BCGSData data = ObjectOf(event, "data");
    const bool isAboutFoe = TextOf(event, "service") == "presence" && TextOf(event, "operation") == "INCOMING" &&
                            TextOf(ObjectOf(data, "from"), "id") == CGlobalsScopa::FOEID;
    if (const std::optional<bool> online = data.GetBoolean("online"); isAboutFoe && online && !IsFoeReplaced())
        OnFoePresence(*online);
}

void MultiplayerManager::OnFoePresence(bool online) {
    if (online) {
        CancelInvoke(kFoeAway);
    } else if (!IsInvoking(kFoeAway)) {
        InvokeUnscaled(kFoeAway, kFoeReconnectSeconds, [this] {
            if (IsInOnlineMatch() && !IsFoeReplaced())
                FoeLeaveGame(false);
        });
    }
}

/// The channel is open again on a new connection: the turns relayed while it was down are fetched, and the watch on
/// the opponent, which a restart of the server forgets, begins again. The opponent's computer may have taken this seat
/// meanwhile, however long ago; the opponent then answers with its table, which is where the server has the game.
void MultiplayerManager::WatchOwnConnection() {
    if (connectionId_ == BraincloudManager::userContextId)
        return;
    TimeFoesThrow();
    connectionId_ = BraincloudManager::userContextId;
    Log("Channel reopened: fetching the turns missed meanwhile");
    FetchMissedTurns();
    WatchFoe();
    AskForTableBack();
}

/// An opponent who has left, or whose seat the computer takes, is not waited for: the popup would cover the notice
/// that the match is the player's, and offer only to quit a table that plays on.
void MultiplayerManager::ShowFoeDisconnected() const {
    OnlineMatchView* view = OnlineMatchView::Current();
    if (view && IsOnlineTableRunning() && !IsFoeReplaced() && engine::Flow::IsAt(kMatchNode))
        view->PopupFoeDisconnected();
}

void MultiplayerManager::FoeLeaveGame(bool declined) {
    if (declined) {
        if (LobbyView* view = LobbyView::Current(); view && engine::Flow::IsAt("WaitMultiplayer"))
            view->ShowDeclinedPopup();
    } else if (IsInOnlineMatch()) {
        foeSeat_ = FoeSeat::Vacant;
    }
}

/// The opponent has said that they left the match, as their app or the server does for one who abandons it. The server
/// counts the game in play as this player's win, whatever the computer's play-out then gives: the result view says so,
/// and the player may go there at once. An opponent who is only away, or asks for the match back, is not told of here.
void MultiplayerManager::TellFoeLeft() const {
    if (!IsOnlineTableRunning())
        return;
    UIViewExtensions::GetViewModel<WinLoseViewModel>().FoeLeft = true;
    OnlineMatchView* view = OnlineMatchView::Current();
    if (view && engine::Flow::IsAt(kMatchNode))
        view->PopupFoeLeftMatchIsYours();
}

/// The computer asks the server for the opponent's seat, and sits once the server has given it and every throw that
/// the opponent made before then has been played here: the opponent's throws count until that moment, and only the
/// computer's after it, so both tables and the server's referee agree on who threw each card.
void MultiplayerManager::SeatComputer() {
    CPlayer* foe = GameManager::instance->OtherPlayer();
    if (!foe || !engine::Flow::IsAt(kMatchNode))
        return;
    if (!AutobotEnabled || foe->GetAutobot() > 0) {
        SitComputer();
        return;
    }
    foeSeat_ = FoeSeat::Taking;
    seatTakenAtTurn_.reset();
    const online::Seat foeSeat = IsOwner() ? online::Seat::Guest : online::Seat::Owner;
    SubmitSeatChange({.seat = foeSeat, .taken = true}, [this](const platform::CloudReply& reply) {
        if (foeSeat_ != FoeSeat::Taking)
            return;
        const BCGSData answer = ObjectOf(BCGSData(reply.text), "data");
        if (reply.Ok() && !answer.GetBoolean("computerSeat").value_or(true)) {
            // The server's own clock may have given the seat since, in the order of the turns.
            if (foeSeatGiven_)
                return;
            // The opponent's channel is open: their throws still count. One who asked for the match has no table, and
            // is given this one; nobody plays their seat meanwhile.
            Log("The opponent keeps their seat: " + reply.text);
            if (!foeAsksForMatch_) {
                foeSeat_ = FoeSeat::Present;
                WatchFoe();
                return;
            }
            foeSeat_ = FoeSeat::Returning;
            InvokeUnscaled(kFoeReturning, kFoeReturningSeconds, [this] {
                if (foeSeat_ == FoeSeat::Returning)
                    foeSeat_ = FoeSeat::Vacant;
            });
            return;
        }
        seatTakenAtTurn_ = answer.GetLong("turn").value_or(0);
    });
}

void MultiplayerManager::SitComputerOnceTaken() {
    const bool caughtUp = seatTakenAtTurn_ && turns_.Last().value_or(*seatTakenAtTurn_) >= *seatTakenAtTurn_;
    if (foeSeat_ == FoeSeat::Taking && caughtUp && HandleNetwork::COMMAND_QUEUE.empty())
        SitComputer();
}

void MultiplayerManager::SitComputer() {
    CPlayer* foe = GameManager::instance->OtherPlayer();
    if (!foe)
        return;
    foeSeat_ = FoeSeat::Computer;

    if (!AutobotEnabled) {
        if (OnlineMatchView* view = OnlineMatchView::Current())
            view->PopupFoeLeaveGame();
        return;
    }
    if (foe->GetAutobot() > 0) {
        Log("L'avversario è andato via, ma non riabilito l'autobot");
        return;
    }

    ShowWhoPlaysTheSeats();
    GameManager& game = *GameManager::gminstance;
    Log(fmt::format("L'avversario è andato via, abilito l'autobot. Stato: {}, MStato: {}", game.WaitOpponent(),
                    static_cast<int>(game.state)));
    StopCheckPresence();
    StopAllPingPongTimeout();
    foe->EnableAutobot(1);
    if (MatchHost* host = MatchHost::Current(); host && waitForFoe_)
        host->WaitForFoePopup(false);
    if (game.WaitOpponent())
        game.CallDelayAutobotAction();
}

/// The server passes on every change of seat in the order of the turns. It gives the opponent's seat to this app's
/// computer by its own clock, whether or not this app asked: the computer sits once it has played every turn up to the
/// change. The opponent who takes their seat back is seated again here, whether or not this app had given it back.
void MultiplayerManager::OnSeatChange(const online::SeatChange& change, const std::string& senderId,
                                      std::optional<std::int64_t> number) {
    const online::Seat mine = IsOwner() ? online::Seat::Owner : online::Seat::Guest;
    if (change.seat == mine) {
        seatHeldByFoe_ = change.taken;
        ShowWhoPlaysTheSeats();
        if (!change.taken)
            return;
        if (change.untilGameEnds) {
            TellSeatKeptUntilGameEnds();
            return;
        }
        Log("The computer of the opponent plays this seat until this app takes up the game again");
        // With the channel open, the player was away from the table for long. Once the channel is back from an
        // outage, the opponent's table is asked for already.
        if (!askedForTable_ && IsOnlineTableRunning())
            OfferSeatBack();
        else if (askedForTable_)
            AskForTableBack();
        return;
    }
    foeSeatKept_ = change.taken && change.untilGameEnds;
    foeSeatGiven_ = change.taken;
    ShowWhoPlaysTheSeats();
    if (change.taken && foeSeat_ != FoeSeat::Computer && IsInOnlineMatch()) {
        if (foeSeat_ != FoeSeat::Taking)
            Log("The server has given the opponent's seat to the computer");
        CancelInvoke(kFoeReturning);
        foeSeat_ = FoeSeat::Taking;
        seatTakenAtTurn_ = std::max(seatTakenAtTurn_.value_or(0), number.value_or(0));
        return;
    }
    if (change.taken || senderId != CGlobalsScopa::FOEID || !IsFoeReplaced())
        return;
    Log("The opponent has taken their seat back");
    if (IGameManager* game = GameManager::getInstance())
        game->HandSeatBack();
    SeatFoe();
    WatchFoe();
}

/// Every hand has a table, and an opponent, of its own.
void MultiplayerManager::SeatComputerAgain() {
    Invoke(kFoeIsAutobot, kBeforeComputerSitsAgain, [this] { FoeLeaveGame(false); });
}

void MultiplayerManager::SeatFoe() {
    CancelInvoke(kFoeIsAutobot);
    CancelInvoke(kFoeAway);
    CancelInvoke(kFoeReturning);
    foeSeat_ = FoeSeat::Present;
    foeSeatGiven_ = foeAsksForMatch_ = false;
    ShowWhoPlaysTheSeats();
    TimeFoesThrow();
}

/// The opponent's panel says whether the computer plays their cards, and the table calls on the player only while their
/// own seat is theirs: behind the offer to take it back, the computer throws for them.
void MultiplayerManager::ShowWhoPlaysTheSeats() const {
    if (OnlineMatchView* view = OnlineMatchView::Current())
        view->ShowFoePlayedByComputer(IsFoesSeatPlayedByComputer());
    IGameManager* game = GameManager::getInstance();
    if (!game)
        return;
    if (seatHeldByFoe_)
        game->SetEnableCardsUserInteractive(false);
    if (CSetLayoutBase* layout = game->CardGameLayout())
        layout->RefreshTurnIndicator();
}

/// The computer plays on for the player until they are back; then the game is taken up from the opponent's table, as
/// after a long outage, and the seat with it. Taken up at once, it would give the seat back to a player who is not
/// there, and the table would wait for them again.
void MultiplayerManager::OfferSeatBack() {
    engine::Popup* popup = StandardPopups::Get("PopupSingleButton");
    if (!popup)
        return;
    popup->SetTexts({Lang::_L("PLAYED_FOR_YOU_TITLE"), Lang::_L("PLAYED_FOR_YOU"), Lang::_L("PLAYED_FOR_YOU_BACK")});
    popup->SetActions({Guard([this] {
        if (!IsInOnlineMatch() || askedForTable_)
            return;
        Log("The player is back: taking the game up from the opponent's table");
        AskForTableBack();
    })});
    popup->Show();
}

/// The player kept the table waiting once too often in this game: the computer plays it out for them, and nothing
/// takes the seat back before it ends. The app asks the opponent for the table meanwhile, who keeps it, and then the
/// server whether the match has ended, which tells how it went.
void MultiplayerManager::TellSeatKeptUntilGameEnds() {
    Log("The computer of the opponent plays this seat until the game ends");
    seatKeptNotice_ = StandardPopups::Get("PopupSingleButton");
    if (seatKeptNotice_)
        StandardPopups::Present(
            *seatKeptNotice_,
            {Lang::_L("PLAYED_FOR_YOU_TITLE"), Lang::_L("PLAYED_FOR_YOU_UNTIL_GAME_ENDS"), Lang::_L("OK")}, {});
    if (IsInOnlineMatch() && !askedForTable_)
        AskForTableBack();
}

void MultiplayerManager::TimeFoesThrow() {
    CancelInvoke(kFoeIdle);
    InvokeUnscaled(kFoeIdle, kFoeIdleSeconds, [this] { OnFoeIdle(); });
}

/// An opponent who keeps their channel open and never throws would hold the table for good: the server gives the
/// computer their seat once the table has awaited their throw for long, as it does when their channel has closed.
void MultiplayerManager::OnFoeIdle() {
    if (!IsInOnlineMatch())
        return;
    const IGameManager* game = GameManager::getInstance();
    const bool channelOpen = platform::HasCloud() && Cloud().RealTime().IsEnabled();
    if (IsOnlineTableRunning() && !IsFoeReplaced() && game && game->WaitOpponent() && channelOpen &&
        HandleNetwork::COMMAND_QUEUE.empty()) {
        Log("The opponent has not thrown for long: asking the server for their seat");
        SeatComputer();
    }
    TimeFoesThrow();
}
