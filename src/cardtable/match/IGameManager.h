#pragma once

#include "cardrules/cards/Card.h"
#include "cardtable/match/MatchTypes.h"
#include "cardtable/match/TableDescription.h"
#include "cardtable/online/CCommand.h"
#include "engine/core/Signal.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}
class CCard;
class CPlayer;
class CSetLayoutBase;
class GameEvents;
class IDataTransfer;

using MovementPtr = std::shared_ptr<MovementGameBase>;

/// A running match as the rest of the app sees it, whichever the game.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    // For the table controller.

    /// Starts a match or its next hand. In single player it then waits for `CompleteInitGame`.
    virtual void StartGame(bool singlePlayer, int networkId,
                           const std::optional<GameManagerStartGameParameters>& parameters) = 0;
    /// Deals, once the reward selector is done.
    virtual void CompleteInitGame() = 0;
    virtual void StopGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    /// Ends the match with these scores.
    virtual void GameOver(int scorePlayer, int scoreFoe) = 0;
    /// Ends the match at once at the count of the moment, as when the opponent has left it and it is the player's.
    virtual void EndNow() = 0;
    virtual void ShowPoints(bool enable) = 0;
    virtual void Dispose() = 0;
    virtual GameEvents& Events() = 0;
    /// Where the opponent's character is shown; null when there is no such place.
    virtual engine::SceneObject* OpponentContainer() const = 0;
    virtual void SetOpponentContainer(engine::SceneObject* container) = 0;

    // The state of play.

    virtual bool IsGameStarted() const = 0;
    /// Nothing unless a dealt table exists.
    virtual std::optional<TableDescription> DescribeTable() const = 0;
    /// Records the state now and runs its action after `delay` seconds.
    virtual void SetState(STATES newState, float delay, MovementPtr data = nullptr) = 0;
    virtual IDataTransfer* Options() const = 0;
    virtual IDataTransfer* User() const = 0;
    virtual CSetLayoutBase* CardGameLayout() const = 0;
    /// In dealing order.
    virtual const CardNames& DeckOfCards() const = 0;
    virtual void SetDeckOfCards(CardNames deck) = 0;
    virtual const std::string& DeckOfCardsString() const = 0;
    virtual void SetDeckOfCardsString(std::string deck) = 0;
    virtual int ThrowedCards() const = 0;
    virtual void SetThrowedCards(int count) = 0;
    /// Throws since the hands were last dealt.
    virtual int NumHand() const = 0;
    virtual void SetNumHand(int count) = 0;

    // For the card input.

    virtual void LockInput() = 0;
    virtual void UnlockInput() = 0;
    virtual void SetEnableCardsUserInteractive(bool interactive) = 0;
    /// The name of the slot that holds the card; "" for no card.
    virtual std::string GetNameFather(const CCard* card) const = 0;
    /// Plays the user's throw in single player.
    virtual void CardLaunch(MovementPtr movement) = 0;
    /// Applies the capture that the user chose.
    virtual void SelectPresaMultipla(int index, MovementPtr movement) = 0;

    // For the cards.

    virtual void EndCardAnimation(engine::SceneObject& card) = 0;
    virtual void EndCardAnimationFromTableToDeck(engine::SceneObject& card) = 0;
    /// The opening deal has finished.
    virtual void TableReady() = 0;

    // Undo.

    /// One undo step has been animated.
    virtual engine::Signal<const OnEndUndoEventArgs&>& OnEndUndo() = 0;
    virtual void UndoFromDeckPlayerFoe(MovementPtr movement) = 0;
    virtual void UndoFromTableToPlayerFoe(MovementPtr movement) = 0;

    // Online play.

    /// Runs the user's own online throw or a command from the other device.
    virtual void ExecLocalCommand(COMMANDS command, int param1, int param2, const std::string& param3,
                                  const std::string& param4) = 0;
    /// The snapshot for an opponent who rejoins; "" while a throw is being played, and in a game that has none.
    virtual std::string CollectGameData() = 0;
    /// To be called right after taking a snapshot: the computer stops playing for the opponent, who is back.
    virtual void HandSeatBack() = 0;
    /// Null before the first deal.
    virtual CPlayer* OtherPlayer() const = 0;
    virtual bool WaitOpponent() const = 0;
    virtual void SetWaitOpponent(bool waiting) = 0;
    virtual bool RecoveryInProgress() const = 0;
    virtual void SetRecoveryInProgress(bool inProgress) = 0;
    /// Analytics report the match as played by a bot.
    virtual bool IsBot() const = 0;
    virtual void SetIsBot(bool isBot) = 0;
    /// The user's next touch is to switch `IsBot` on.
    virtual bool SetBot() const = 0;
};
