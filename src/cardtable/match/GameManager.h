#pragma once

#include "cardrules/score/TypeGame.h"
#include "cardtable/cards/CardStruct.h"
#include "cardtable/layout/Orientation.h"
#include "cardtable/match/GameEvents.h"
#include "cardtable/match/IGameManager.h"
#include "engine/scene/Component.h"

#include <string_view>

/// The base of both match controllers. It keeps the state that they have in common and answers the part of the
/// contract that is the same for both; what only Scopa has, such as undo, does nothing here.
class GameManager : public engine::Component, public IGameManager {
public:
    static constexpr int ARRAY_POS_PLAYER = 0;
    static constexpr int ARRAY_POS_FOE = 1;
    static constexpr int MAX_NUM_CARDS_PLAYED = 36;
    static constexpr int MAX_AUTOMATIC_THROW = 3;
    static constexpr float TIME_AUTOMATIC_THROW = 20;

    /// The controller created last. Both read as empty once its table is gone.
    static inline engine::Weak<IGameManager> instance;
    static inline engine::Weak<GameManager> gminstance;

    // These outlive a match; each controller sets what it needs when it starts.
    static inline int AI_LEVEL = 0;
    static inline int TURN_GAME = 0;
    static inline int PLAYER_HAND = 1; ///< The network id of the side to play.
    static inline int CONSECUTIVE_GAME = 0;
    static inline int balanceExpertWinLost = 1;
    static inline int throwedCards = 0;
    static inline int POINTS_FOR_WIN = 11;
    static inline int CoinsWon = 0; ///< What a win pays in the current single-player match.

    static IGameManager* getInstance() { return instance.Get(); }
    /// False when there is no controller at all.
    static bool IsMatchRunning() { return instance && instance->IsGameStarted(); }

    static int GetNumber(std::string_view cardName) { return CardNumber(cardName); }
    static std::string GetSeed(std::string_view cardName) { return CardSeed(cardName); }
    /// Its `points` stay 0.
    static std::optional<CardStruct> GetCardStructFromCard(CCard* card);

    /// Follows the table's changes of orientation, until `DestroyExitTable`.
    virtual void Initialize(bool singlePlayer, int networkId);
    virtual void DestroyExitTable();
    virtual void OnStartChangeOrientation(ORIENTATION) {}
    virtual void OnEndChangeOrientation(ORIENTATION) {}
    virtual void AutomaticLaunch() {}
    virtual void CallDelayAIAction() {}
    /// Has the computer make the throw that a vanished opponent owes.
    virtual void CallDelayAutobotAction() {}

    GameEvents& Events() override { return gameEvents; }
    engine::SceneObject* OpponentContainer() const override { return containerAvatar.Get(); }
    void SetOpponentContainer(engine::SceneObject* container) override;
    bool IsGameStarted() const override { return gameStarted; }
    IDataTransfer* Options() const override { return nullptr; }
    const CardNames& DeckOfCards() const override { return deckOfCards; }
    void SetDeckOfCards(CardNames deck) override { deckOfCards = std::move(deck); }
    const std::string& DeckOfCardsString() const override { return deckOfCardsString; }
    void SetDeckOfCardsString(std::string deck) override { deckOfCardsString = std::move(deck); }
    int ThrowedCards() const override { return throwedCards; }
    void SetThrowedCards(int count) override { throwedCards = count; }
    int NumHand() const override { return -1; }
    void SetNumHand(int) override {}
    void SetEnableCardsUserInteractive(bool interactive) override;
    std::string GetNameFather(const CCard* card) const override;
    void SelectPresaMultipla(int, MovementPtr) override {}
    void EndCardAnimation(engine::SceneObject&) override {}
    void EndCardAnimationFromTableToDeck(engine::SceneObject&) override {}
    engine::Signal<const OnEndUndoEventArgs&>& OnEndUndo() override { return endUndo_; }
    void UndoFromDeckPlayerFoe(MovementPtr) override {}
    void UndoFromTableToPlayerFoe(MovementPtr) override {}
    void ExecLocalCommand(COMMANDS, int, int, const std::string&, const std::string&) override {}
    std::string CollectGameData() override { return {}; }
    void HandSeatBack() override {}
    bool WaitOpponent() const override { return waitOpponent; }
    void SetWaitOpponent(bool waiting) override { waitOpponent = waiting; }
    bool RecoveryInProgress() const override { return RECOVERY_IN_PROGRESS; }
    void SetRecoveryInProgress(bool inProgress) override { RECOVERY_IN_PROGRESS = inProgress; }
    bool IsBot() const override { return IS_BOT; }
    void SetIsBot(bool isBot) override { IS_BOT = isBot; }
    bool SetBot() const override { return SET_BOT; }

    STATES state = STATES::NONE;
    scopa::TypeGame typeGame = scopa::TypeGame::Classica;
    CombinationCase combinationCase = NONE_COMBINATION;
    bool gameStarted = false;
    bool waitOpponent = false;
    bool endGiveCards = false;
    bool IS_BOT = false;
    bool SET_BOT = false;
    bool RECOVERY_IN_PROGRESS = false;

protected:
    /// Makes this the current controller. An override calls it first.
    void Awake() override { BecomeCurrent(); }
    void BecomeCurrent();

    GameEvents gameEvents{this};
    CardNames deckOfCards;
    std::string deckOfCardsString;
    engine::Weak<engine::SceneObject> containerAvatar;

private:
    engine::Signal<const OnEndUndoEventArgs&> endUndo_;
};
