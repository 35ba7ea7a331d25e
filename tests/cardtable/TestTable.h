/*
 * Sets up a card table without rules, on which tests can watch what a controller does. The
 * fixture's controller builds a layout and a match on one scene object, and gets a bridge that
 * copies game events into the fixture's list. Starting the match clears and rebuilds the table
 * from small layout files that the layout wrote itself. From then on the match appends what it is
 * told to a log, while the layout deals cards on request and counts landed opening deals.
 */
#pragma once

#include "cardtable/match/TableSingleController.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/FreshCardTable.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

/// A table with only what both games have.
class TestLayout : public CSetLayoutBase {
public:
    /// Writes its own layout files. Each upright one has an object named after the file; the wide one only moves the
    /// deck.
    TestLayout() : CSetLayoutBase(engine::Files::InData("layouts").string(), SCOPA_SPEEDS) {
        // The base constructor has already run here, so these files serve only the tables built
        // later. Each ends in one extra line, such as "portrait_Single|0;0|0;0|1;1|0", which shows
        // a test which file was loaded.
        for (const std::string file :
             {"portrait_Single", "portrait_Premium", "portrait_Multiplayer", "portraitIpad_Premium"})
            engine::Files::Write(engine::Files::InData("layouts/desk_" + file + ".txt"),
                                 kObjects + file + "|0;0|0;0|1;1|0");
        engine::Files::Write(engine::Files::InData("layouts/desk_landscape_Single.txt"),
                             "screen=1280;800\ndeck|0.1;0.5|0;0|1;1|0\n");
    }

    /// Deals the top card of the deck into a hand place.
    CCard& Deal(bool toUser, int place) {
        // The deck must not be empty. The reference is taken before the erase, because afterwards
        // front() is the next card.
        CCard& card = *cardsDeck.front();
        cardsDeck.erase(cardsDeck.begin());
        (toUser ? cardsUser : cardsFoe).push_back(card);
        // The place counts from 0, so the first user place is card_user_1 in the file.
        AnimCardFromDeckToHand(card, *(toUser ? placeholderCardsUser : placeholderCardsFoe).at(place),
                               GLOBAL_ANIMATION_SPEED, 0, CardCallback::EndFinishAnimFromDeck1,
                               AUDIOEFFECTS::THROWCARD);
        card.setInteractive(toUser);
        return card;
    }

    void OnOpeningDealLanded() override { ++openingDeals; }

    int openingDeals = 0;

protected:
    // The common objects get the first try at every entry, and only a deck they decline becomes
    // the deck's place. The layout needs such an entry, as the cards below are created in that
    // place.
    void BuildTable(CLayoutLoader& layout) override {
        for (const TLayoutObject& object : layout.layoutData) {
            if (!CreateCommonObject(object, 1) && object.name == "deck")
                placeHolderDeck = CreateUprightPlaceHolder(object, 1);
        }
        MeasureHands();
        // Depth falls from kDeckSize by one a card, so the front card, which Deal takes first, has
        // the highest.
        int depth = kDeckSize;
        for (const Card& card : OrderedDeck())
            cardsDeck.push_back(CreateCardIn(*placeHolderDeck, card.Name(), {0, 180, 0}, depth--));
    }

private:
    // The string ends with a line break and spaces, so the entry that the constructor appends
    // starts on a line of its own.
    static constexpr const char* kObjects = R"(
        deck|0.2;0.55|0;0|0.7;0.7|0
        deck_counter|0.2;0.55|0;0|1;1|0
        points_user|0.85;0.4|0;0|1;1|0
        turn_text|0.5;0.38|0;0|1;1|0
        card_foe_1|0.15;0.8|0;0|0.5;0.5|0
        card_user_1|0.2;0.2|0;0|1.1;1.1|0
        card_user_2|0.5;0.2|0;0|1.1;1.1|0
        card_user_3|0.8;0.2|0;0|1.1;1.1|0
    )";
};

/// A match without rules, which notes what it is told.
class TestMatch : public GameManager {
public:
    explicit TestMatch(TestLayout& table) : layout(table) {}

    // Clearing first lets a second start build on an empty table. The log gets "start -1" when no
    // parameters came, otherwise the count they carry.
    void StartGame(bool singlePlayer, int, const std::optional<GameManagerStartGameParameters>& parameters) override {
        layout.ClearTable();
        layout.CreateTable(CSetLayoutBase::ScreenOrientation(),
                           singlePlayer ? TestLayout::ETableType::SinglePlayer : TestLayout::ETableType::MultiPlayer);
        gameStarted = true;
        calls.push_back("start " + std::to_string(parameters ? parameters->TotalGamePlayed : -1));
    }
    // Leaves the queue locked; nothing in this class releases it.
    void ExecLocalCommand(COMMANDS, int, int, const std::string& card, const std::string&) override {
        HandleNetwork::LockQueue();
        calls.push_back(card);
    }
    void CompleteInitGame() override { calls.emplace_back("deal"); }
    void PauseGame() override { calls.emplace_back("pause"); }
    void TableReady() override { calls.emplace_back("ready"); }
    void EndCardAnimation(engine::SceneObject& card) override { calls.push_back("landed " + card.Name()); }
    // Takes effect at once, whatever delay is asked for.
    void SetState(STATES newState, float, MovementPtr) override { state = newState; }
    CSetLayoutBase* CardGameLayout() const override { return &layout; }

    void StopGame() override {}
    void ResumeGame() override {}
    void GameOver(int, int) override {}
    void EndNow() override {}
    void ShowPoints(bool) override {}
    void Dispose() override {}
    void LockInput() override {}
    void UnlockInput() override {}
    void CardLaunch(MovementPtr) override {}
    std::optional<TableDescription> DescribeTable() const override { return std::nullopt; }
    IDataTransfer* User() const override { return nullptr; }
    CPlayer* OtherPlayer() const override { return nullptr; }

    TestLayout& layout;
    // In order of arrival, and not emptied by a new start.
    std::vector<std::string> calls;
};

class TestBridge : public GameManagerBridge {
public:
    explicit TestBridge(std::vector<GameEventArgs>& events) : events_(events) {}

    void Initialize() override {}
    // Counts up before writing, so the first start gets 1 and a restart through the same bridge 2.
    void StartGame(GameManagerStartGameParameters* parameters) override { parameters->TotalGamePlayed = ++starts_; }
    void OnGameEvent(IGameManager*, const GameEventArgs& args) override {
        events_.push_back(args);
        // Sounds are played as well as noted; other events are only noted.
        if (args.TypeId == EGameEventType::PlaySound)
            PlayEventSound(args);
    }

private:
    std::vector<GameEventArgs>& events_;
    int starts_ = 0;
};

class CardTableTest : public EngineTest {
protected:
    TestLayout& StartTable() {
        controller.StartGame({});
        return Match().layout;
    }

    // The cast throws if the current manager is not a TestMatch.
    TestMatch& Match() const { return dynamic_cast<TestMatch&>(*GameManager::gminstance); }

    FreshPlayerState player;
    FreshCardTable cardTable;
    // Declared before the controller, whose bridge keeps a reference to this list.
    std::vector<GameEventArgs> events;
    TableSingleController& controller = Spawn<TableSingleController>(
        "controller",
        TableGame{.makeBridge = [this](engine::Component&) { return std::make_unique<TestBridge>(events); },
                  .buildTable = [](engine::SceneObject& root) { root.Add<TestMatch>(root.Add<TestLayout>()); }});
};
