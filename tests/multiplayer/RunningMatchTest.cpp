
#include "backend/contract/links/PopupLinks.h"
#include "cardrules/briscola/MatchState.h"
#include "cardrules/online/OnlineRules.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "engine/system/Localization.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "multiplayer/ManagerTest.h"

#include <nlohmann/json.hpp>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Longer than an opponent whose channel dropped is waited for.
constexpr double kPastTheReconnection = 40;

// A throw from seat 2, the guest's. It fits "foe" after StartMatch() and has to be sent as a turn
// to count.
BCGSDictionary Throw(const std::string& card) {
    return {{"command", "MM5"}, {"param1", 0}, {"param2", 2}, {"param3", card}, {"turnVersion", 1}};
}

// The change goes through the online rules' own writer, so the turn has the form that the rules
// write, and comes back as a dictionary for ReceiveTurn.
BCGSDictionary SeatChange(online::Seat seat, bool taken) {
    return BCGSData(online::Write(online::SeatChange{.seat = seat, .taken = taken}).dump()).BaseData();
}

BCGSDictionary About(const char* command) {
    return {{"command", command}, {"lobbyId", "match"}};
}

class RunningMatch : public ManagerTest {
protected:
    // Throws through the local command, as a tap by this player would, then gives the table two
    // seconds to carry it out. The hand must not be empty, because at(0) throws on an empty one.
    void ThrowFirstCard() {
        controller->GetGameManager()->ExecLocalCommand(COMMANDS::THROWS_CARD, 0, HandleNetwork::MY_NETWORK_ID,
                                                       Table().hand.at(0), "");
        tester.Run(2);
    }

    // Gives an empty text while there is no layout or no turn indicator, so a missing banner fails
    // a comparison instead of crashing the test.
    std::string TurnBanner() const {
        const CSetLayoutBase* layout = controller->GetGameManager()->CardGameLayout();
        return layout && layout->turnIndicator ? layout->turnIndicator->Caption() : "";
    }

    /// The guest, at a running match, is asked for its table by an opponent who comes back; gives the guest's table.
    TableDescription SendTheGuestsTable() {
        // The table is copied before the opponent's messages come, so the callers compare a later
        // table with this one.
        StartMatch("foe", "me");
        TableDescription guestsTable = Table();
        Receive("foe", About("GAME_IN_PROGRESS"));
        Receive("foe", About("GET_TABLE_DATA"));
        tester.Run(0.1);
        return guestsTable;
    }

    // A rejoin first sends REJOIN to the player's own id. Handing that message back is what makes
    // the manager go on and ask the opponent for the table.
    void AskToRejoin() {
        manager->RequestRejoin("match");
        Receive("me", About("REJOIN"));
    }
};

TEST_F(RunningMatch, OnlyTheOpponentsThrowInThisMatchIsPlayed) {
    StartMatch();
    const std::string card = Table().foeHand.at(0);
    ReceiveTurn("third", Throw(card));
    ReceiveTurn("me", Throw(card));
    // The right player and card, but the id of another match.
    ReceiveTurn("foe", Throw(card), "earlier match");
    Receive("third", Throw(card));
    // The connection of a stranger says nothing about the opponent, so it must not lead to a throw
    // by the computer.
    GoOffline("third");
    // The server counts a throw by this spelling alone, so a throw spelled otherwise would escape its count.
    for (const char* spelling : {"MM05", "MM+5", "MM 5", "MM5 "}) {
        BCGSDictionary otherwise = Throw(card);
        otherwise.Set("command", spelling);
        ReceiveTurn("foe", otherwise);
    }
    // Nor does a throw count that did not come as a turn of the match: a message or the room's data.
    Receive("foe", Throw(card));
    manager->OnRelayCallback(fmt::format(R"({{"command": "MM5", "param1": 0, "param2": 2, "param3": "{}"}})", card));
    // Ten seconds is far more than the two in which the valid throw below reaches the desk, so an
    // empty desk means that none of these counted.
    tester.Run(10);
    EXPECT_THAT(Table().desk, IsEmpty());

    ReceiveTurn("foe", Throw(card));
    tester.Run(2);
    EXPECT_THAT(Table().desk, ElementsAre(card));
}

TEST_F(RunningMatch, MalformedMessagesAreDroppedButAnUnreadableThrowIsAnError) {
    StartMatch("foe", "me");
    const BCGSValue::List junk{1, BCGSDictionary(), "x"};
    // The commands cover a missing number, letters in place of one, a list and a plain number. The
    // seed "1" sent along must not replace the 500 of this match.
    for (const BCGSValue& command : BCGSValue::List{"MM", "MMx", "MM15", "NEW_SEED", "SET_TABLE_DATA", junk, 5})
        Receive("foe", {{"command", command}, {"seed", "1"}, {"param3", junk}, {"gameData", junk}});
    Receive("foe", About("GET_TABLE_DATA"));
    tester.Run(1);
    EXPECT_EQ(HandleNetwork::SEED_MULTIPLAYER, 500);
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "a seated opponent is not shown the cards";
    EXPECT_THAT(views.shown, IsEmpty());

    // The same junk as a turn cannot be passed over like a message: the turn has its place in the
    // match, so the player is told.
    ReceiveTurn("foe", {{"command", "MM5"}, {"param1", junk}});
    EXPECT_THAT(views.shown, ElementsAre("network error"));
}

TEST_F(RunningMatch, ARefusedTurnIsAnErrorUnlessTheOpponentHasLeft) {
    StartMatch("foe", "me");
    serverRefuses = true;
    ThrowFirstCard();
    // The exchange empties the list of views, so that the last check sees just what is shown after
    // the opponent leaves.
    EXPECT_THAT(std::exchange(views.shown, {}), ElementsAre("network error"));

    // This second throw is refused as well, but with the opponent gone straight after it, the
    // refusal brings up no further error.
    manager->SendCommandToOther(COMMANDS::THROWS_CARD, 0, 2, "coppe1", "");
    Receive("foe", About("LEAVE_GAME"));
    // Both throws, and the computer asking for the seat.
    EXPECT_THAT(TakeCalls(), Contains("match submitTurn").Times(3));
    EXPECT_THAT(views.shown, ElementsAre("foe left, match is yours"));
    EXPECT_EQ(MultiplayerManager::GetLobbyLocal(), "");
}

TEST_F(RunningMatch, TheNoticeThatTheMatchIsYoursIsNotCoveredByTheLeaversLostConnection) {
    StartMatch("foe", "me");
    Receive("foe", About("LEAVE_GAME"));
    // The leaver's app closes: the room and the server say that their connection is gone.
    manager->OnRelaySystemCallback(R"({"op": "DISCONNECT", "cxId": "room:foe"})");
    // By now the wait for a dropped opponent would have ended. The departure already settled the
    // match, so the later disconnect shows nothing over the notice.
    tester.Run(kPastTheReconnection);
    EXPECT_THAT(views.shown, ElementsAre("foe left, match is yours"));
}

TEST_F(RunningMatch, ANetworkErrorNeverCoversTheOfferToReload) {
    // The watch is passed to nothing in this test. It stays alive to the end of it, with its popup
    // visible at first.
    struct Watch : IConnectionWatch {
        bool IsPopupVisible() const override { return isVisible; }
        bool isVisible = true;
    } watch;
    StartMatch("foe", "me");
    serverRefuses = true;
    ThrowFirstCard();
    EXPECT_THAT(views.shown, IsEmpty());

    // The error was held back, not dropped: it appears within a second of the popup's going.
    watch.isVisible = false;
    tester.Run(1);
    EXPECT_THAT(views.shown, ElementsAre("network error"));
}

TEST_F(RunningMatch, AnOpponentWhoseChannelDropsKeepsTheirSeatIfBackInTimeAndIsReplacedOtherwise) {
    StartMatch();
    GoOffline("foe");
    // Fifteen seconds is within the wait. The 40 seconds run after the return show that the
    // countdown was stopped, not merely delayed.
    tester.Run(15);
    GoOnline("foe");
    tester.Run(kPastTheReconnection);
    EXPECT_THAT(Table().desk, IsEmpty()) << "the computer threw for an opponent who came back";

    GoOffline("foe");
    tester.Run(15);
    EXPECT_THAT(Table().desk, IsEmpty()) << "an opponent away for a moment is waited for";
    // 15 seconds have passed already, so the remaining 25 make 40 since the connection dropped.
    tester.Run(kPastTheReconnection - 15);
    EXPECT_EQ(Table().desk.size(), 1U) << "the computer throws for one who stays away";
}

TEST_F(RunningMatch, TheComputerThrowsOnlyOnceTheServerHasGivenItTheSeatAndTheOpponentsThrowsCountUntilThen) {
    StartMatch();
    TakeCalls();
    givesTheSeat = false;
    GoOffline("foe");
    tester.Run(kPastTheReconnection);
    // The seat was asked for with a turn, but asking is not enough: until it is granted, a throw
    // by the computer here could differ from one that the opponent still makes.
    EXPECT_THAT(TakeCalls(), ElementsAre("match submitTurn", "presence watch"));
    EXPECT_THAT(Table().desk, IsEmpty()) << "the server kept the seat for the opponent";
    const std::string card = Table().foeHand.at(0);
    // The opponent still holds the seat, so their throw is played as usual even though their wait
    // has run out.
    ReceiveTurn("foe", Throw(card));
    tester.Run(2);
    EXPECT_THAT(Table().desk, ElementsAre(card)) << "the opponent's throw counted, and is played here too";
}

TEST_F(RunningMatch, TheOpponentsPanelSaysTheComputerPlaysForThemFromTheSeatsGrantUntilTheyTakeItBack) {
    StartMatch();
    // With the seat withheld, the first part can tell a mere request from a grant: the panel must
    // not change on the request alone.
    givesTheSeat = false;
    GoOffline("foe");
    tester.Run(kPastTheReconnection);
    EXPECT_FALSE(views.foePlayedByComputer) << "the server kept the seat for the opponent";

    // The grant comes in the order of the turns, and the opponent's hand-back the same way.
    ReceiveTurn("me", SeatChange(online::Seat::Guest, true));
    EXPECT_TRUE(views.foePlayedByComputer);
    ReceiveTurn("foe", SeatChange(online::Seat::Guest, false));
    EXPECT_FALSE(views.foePlayedByComputer);

    // A server that gives the seat in its answer alone has the computer sit, which the panel says too.
    givesTheSeat = true;
    GoOffline("foe");
    tester.Run(kPastTheReconnection);
    EXPECT_EQ(Table().desk.size(), 1U);
    EXPECT_TRUE(views.foePlayedByComputer);
}

TEST_F(RunningMatch, ThePlayerWhoseSeatTheComputerPlaysIsNotCalledOnToThrow) {
    StartMatch("foe", "me");
    // The guest leads the first trick, so "me" is seated as the guest to have the turn at once.
    ASSERT_TRUE(Table().myTurn);
    const std::string callsOnMe = TurnBanner();
    EXPECT_EQ(callsOnMe, engine::Localization::Find("YOUR_TURN"));

    // The turn comes from the opponent's device, which had the computer take this player's seat.
    ReceiveTurn("foe", SeatChange(online::Seat::Guest, true));
    tester.Run(1);
    // The turn is no longer this player's to use, and the banner must change along with it or it
    // would call for a throw that cannot be made.
    EXPECT_FALSE(Table().myTurn);
    EXPECT_EQ(TurnBanner(), engine::Localization::Find("COMPUTER_PLAYS_FOR_YOU"));
    EXPECT_FALSE(views.foePlayedByComputer) << "it is this player's seat, not the opponent's";
}

TEST_F(RunningMatch, TheComputersThrowsReachTheServerAtTheTablesPaceAndInTheTablesOrderAlsoThroughAnOutage) {
    StartMatch();
    // The seed is kept so that the cards can be dealt a second time below, apart from the table
    // under test.
    const std::int32_t seed = HandleNetwork::SEED_MULTIPLAYER;
    GoOffline("foe");
    tester.Run(kPastTheReconnection);
    // Plays this player's side in half-second steps. The two seconds inside ThrowFirstCard are not
    // counted in played, so playMine(6) makes 12 steps of 0.5 seconds and adds 2 seconds for each
    // own throw.
    const auto playMine = [&](double seconds) {
        for (double played = 0; played < seconds; played += 0.5) {
            if (Table().myTurn)
                ThrowFirstCard();
            tester.Run(0.5);
        }
    };
    playMine(6);
    // Throws made during the outage have to reach the server later, still in order and still
    // spaced out, instead of all at once when the network is back.
    networkDown = true;
    playMine(8);
    networkDown = false;
    playMine(8);

    // The referee counts a throw of the computer no sooner than 1.5 s after the one before, and each throw only in
    // its turn, as the rules deal and settle them: every throw that reached it counts.
    constexpr double kPace = 1.5;
    briscola::MatchState match = briscola::MatchState::Deal(online::Deal(seed), Side::Player, Side::Foe);
    std::optional<double> before;
    int computers = 0;
    // The answered turns are played again on a fresh deal from the same seed. Turns that are not
    // throws, such as the request for the seat, are skipped because they move no card.
    for (const auto& [answeredAt, turn] : turnsAnswered) {
        if (turn.GetString("command") != "MM5")
            continue;
        const Side side = turn.GetInt("param2") == 1 ? Side::Player : Side::Foe;
        const std::optional<Card> card = Card::FromName(turn.GetString("param3"));
        // CanThrow checks both the holder of the card and the turn, so a throw that arrived too
        // early or twice stops the test here. The next line needs the card to be readable.
        ASSERT_TRUE(card && match.CanThrow(side, *card)) << turn.JSON();
        if (side == Side::Foe && before) {
            // The time is measured from the throw before, whichever side made it. The small
            // allowance is for rounding: 1.4999995 seconds still passes as 1.5.
            EXPECT_GE(answeredAt - *before, kPace - 1e-6) << turn.JSON();
            ++computers;
        }
        match.Throw(*card);
        before = answeredAt;
    }
    // Without these two counts, the loop would also pass if hardly any throw had arrived.
    EXPECT_GT(computers, 3);
    EXPECT_GT(match.ThrownCards(), 10);
}

TEST_F(RunningMatch, ATurnThatOvertakesAMissingOneFetchesTheMissedOnesUntilTheServerAnswers) {
    StartMatch();
    TakeCalls();
    serverRefuses = true;
    // Turn 2 arrives while turn 1 has not, so the manager has to notice the gap from the number
    // alone.
    manager->OnAsyncCallback(Event("match", "SUBMIT_TURN",
                                   {{"matchId", "match"},
                                    {"turn", 2},
                                    {"from", BCGSDictionary{{"id", "foe"}}},
                                    {"status", BCGSDictionary{{"command", "MM5"}, {"param3", "denari1"}}}}));
    tester.Run(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("match turns"));
    EXPECT_THAT(Table().desk, IsEmpty()) << "the later turn waits for the missing one";
    // The first fetch was refused. In these two seconds exactly one more goes out, so the retry is
    // neither given up nor repeated at every frame.
    tester.Run(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("match turns")) << "a refused fetch is tried again";
    // Unlike a refused throw, a refused fetch loses nothing of the player's, and it is retried
    // without a word.
    EXPECT_THAT(views.shown, IsEmpty());
}

TEST_F(RunningMatch, AnOpponentWhoLeavesBehindTheSettingsIsReplacedOnReturn) {
    StartMatch();
    manager->EnableWaitForFoe();
    views.isWaitingForFoe = true;
    // The settings now lie over the game, and the whole wait for the opponent runs out behind
    // them.
    engine::Flow::Send("GameSingle", "Settings");
    GoOffline("foe");
    tester.Run(kPastTheReconnection);
    EXPECT_THAT(Table().desk, IsEmpty());

    // Back at the table, the replacement that was due takes place: the computer throws, and the
    // view that waits for the opponent closes.
    engine::Flow::Back();
    tester.Run(10);
    EXPECT_EQ(Table().desk.size(), 1U);
    EXPECT_FALSE(views.isWaitingForFoe);
}

TEST_F(RunningMatch, APlayOffWaitsForAnOpponentWhoIsReadyForThatVeryDeal) {
    StartMatch("foe", "me");
    // Moves this device on from the deal of seed 500 to the one after it, so that a readiness for
    // 500 is out of date.
    manager->GenerateAndSendNewSeed(true);
    // Gives true when the wait goes on although this player is ready and the end of the wait was
    // asked for. What then decides is the seed that the opponent's readiness named.
    const auto waitsAfterFoeReadyFor = [this](int seed) {
        Receive("foe", {{"command", "PLAYER_READY"}, {"seed", seed}});
        manager->EnableWaitForFoe();
        views.isWaitingForFoe = true;
        manager->SetPlayerReady("me");
        manager->StopWaitingForFoe();
        return views.isWaitingForFoe;
    };
    // This call has to come first: the opponent's readiness for the right deal would otherwise
    // already stand.
    EXPECT_TRUE(waitsAfterFoeReadyFor(500));
    EXPECT_FALSE(waitsAfterFoeReadyFor(online::NextSeed(500)));
}

TEST_F(RunningMatch, BothDevicesDealTheNextGameFromTheSeedBeforeAndNeitherSendsIt) {
    // Plays one device's part in the change to the next game and gives the deck it deals. Called
    // for either seat, it shows whether both devices reach the same deck without a message between
    // them.
    const auto nextDeal = [this](const std::string& owner, const std::string& guest, bool opponentLeft) {
        StartMatch(owner, guest);
        if (opponentLeft)
            GoOffline("foe");
        // A seed that the owner sends would let the owner choose the deal.
        Receive("foe",
                {{"command", "NEW_SEED"}, {"seed", 700}, {"deck", MultiplayerManager::BuildMultiplayerDeck(700)}});
        manager->GenerateAndSendNewSeed(true);
        // Despite its name, GenerateAndSendNewSeed sends nothing here.
        EXPECT_THAT(TakeCalls(), IsEmpty());
        return HandleNetwork::DECK_MULTIPLAYER;
    };
    const std::string guestsDeck = nextDeal("foe", "me", false);
    // Both the seed 700 and its deck were ignored: the deck comes from the seed that follows 500.
    EXPECT_EQ(guestsDeck, MultiplayerManager::BuildMultiplayerDeck(online::NextSeed(500)));
    Restart();
    EXPECT_EQ(nextDeal("me", "foe", false), guestsDeck);
    Restart();
    EXPECT_EQ(nextDeal("me", "foe", true), guestsDeck) << "the server follows the computer's games too";
}

TEST_F(RunningMatch, ASnapshotCountsOnlyFromTheOpponentAndOnlyWhileRejoining) {
    // The guest takes the snapshot, and the same device then comes back as the owner.
    const TableDescription guestsTable = SendTheGuestsTable();
    // The seat goes back at the server before the table goes to the opponent, whose throws then count.
    EXPECT_THAT(TakeCalls(), ElementsAre("foe <- GAME_STILL_IN_PROGRESS", "match submitTurn", "foe <- SET_TABLE_DATA",
                                         "presence watch"));
    // The last message is the SET_TABLE_DATA just sent. It has to be kept before the restart, to
    // be handed in afterwards.
    const BCGSDictionary snapshot = lastMessage.BaseData();

    Restart();
    // From here the device is "foe" and its opponent is "me", so messages from "me" are now the
    // opponent's.
    GlobalsManager::Settings().ProfileId = "foe";
    MultiplayerManager::SaveLobbyLocal("match", "me");
    // The right sender, but no rejoin is under way yet, so this snapshot must open nothing.
    Receive("me", snapshot);
    manager->RequestRejoin("match");
    Receive("foe", About("REJOIN"));
    Receive("third", snapshot);
    // The one match counted is the guest's, from before the restart. The stranger's snapshot
    // during the rejoin has not added another.
    EXPECT_EQ(matchesOpened, 1);

    Receive("me", snapshot);
    // The second copy comes when the table is already taken up, and must not open the match again.
    Receive("me", snapshot);
    // Twenty seconds is past the moment when a rejoin without a table gives up, so the taken
    // snapshot must have called that end off.
    tester.Run(20);
    EXPECT_EQ(matchesOpened, 2);
    // What the guest held as their own hand is the opponent's hand as seen from the owner's seat.
    EXPECT_EQ(Table().foeHand, guestsTable.hand);
    EXPECT_EQ(engine::Flow::ActiveNode(), "GameSingle");
}

TEST_F(RunningMatch, ARejoinTakesUpTheServersTableWhateverTheOpponentSentAndPlaysOnlyTheTurnsAfterIt) {
    const TableDescription guestsTable = SendTheGuestsTable();
    const std::string servers = lastMessage.GetString("gameData");

    // The same device comes back as the owner, and the guest's app sends it a table that is not the server's.
    Restart();
    GlobalsManager::Settings().ProfileId = "foe";
    MultiplayerManager::SaveLobbyLocal("match", "me");
    // The answer to the request for the seat now carries a table that includes the turns up to 7.
    // Turn 8 is therefore the first one still to be played.
    seatBackAnswer = BCGSData(BCGSDictionary{{"computerSeat", false}, {"table", servers}, {"tableTurn", 7}}).JSON();
    manager->RequestRejoin("match");
    Receive("foe", About("REJOIN"));
    TakeCalls();
    // An empty table from the opponent, numbered 3, arrives although the server's has been given;
    // the hands below show that it changed nothing.
    Receive("me", {{"command", "SET_TABLE_DATA"}, {"gameData", "{}"}, {"turnVersion", 3}});
    tester.Run(3);
    EXPECT_EQ(matchesOpened, 2);
    EXPECT_EQ(Table().foeHand, guestsTable.hand);
    EXPECT_THAT(TakeCalls(), Contains("match turns"))
        << "the turns after the server's table are fetched, in case one came before its answer";

    // The server's table holds the turns up to its own number; the guest's throw numbered after it is played.
    const std::string card = guestsTable.hand.at(0);
    // Number 7 is already part of the table, so playing it again would put the card down twice.
    ReceiveTurn("me", Throw(card), "match", 7);
    tester.Run(2);
    EXPECT_THAT(Table().desk, IsEmpty());
    ReceiveTurn("me", Throw(card), "match", 8);
    tester.Run(2);
    EXPECT_THAT(Table().desk, ElementsAre(card));
}

TEST_F(RunningMatch, ARejoinWithoutAValidSnapshotEndsOnTheHomePageAndFreesTheOpponent) {
    StartMatch();
    Restart();
    AskToRejoin();
    // An empty object is no table. It neither completes the rejoin nor ends it early.
    Receive("foe", {{"command", "SET_TABLE_DATA"}, {"gameData", "{}"}});
    // At 14 seconds the rejoin still waits and the stored lobby is kept; two seconds later, at 16,
    // it has given up.
    tester.Run(14);
    EXPECT_EQ(MultiplayerManager::GetLobbyLocal(), "match|foe");

    tester.Run(2);
    // LEAVE_GAME goes to both players, which releases an opponent who would otherwise wait for
    // someone who is not coming back.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("me <- REJOIN", "foe <- GET_TABLE_DATA", "match submitTurn", "me,foe <- LEAVE_GAME"));
    EXPECT_EQ(MultiplayerManager::GetLobbyLocal(), "");
    EXPECT_TRUE(HandleNetwork::SINGLE_PLAYER);
    EXPECT_EQ(matchesOpened, 1);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(engine::Popup::Open().size(), 1U);
    EXPECT_EQ(engine::Popup::Open().front()->Name(), "PopupSingleButton");
}

TEST_F(RunningMatch, ARejoinGoesOnWhenItsRelayRoomIsGone) {
    StartMatch();
    // Gives the match a relay room, which the rejoin will then try to enter again.
    manager->OnLobbyCallback(Event("lobby", "ROOM_READY", {{"lobbyId", "match"}}));
    TakeCalls();
    Restart();
    // The relay is refused too, yet the opponent is still asked for the table: the match can go on
    // without its room.
    serverRefuses = true;
    AskToRejoin();
    EXPECT_THAT(TakeCalls(), ElementsAre("me <- REJOIN", "relay connect", "foe <- GET_TABLE_DATA"));
}

} // namespace
