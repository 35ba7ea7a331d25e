#pragma once

#include "cardrules/score/TakenCardsPlayers.h"
#include "cardtable/players/IPlayer.h"
#include "cardtable/players/SimulateLaunchData.h"

#include <array>
#include <optional>
#include <string_view>

class GameManager;

/// The base of every opponent model: what the controller hands it before a throw and what it chose. By itself it never
/// throws a card.
class CPlayer : public IPlayer {
public:
    void Init(const CardNames& deck) override;
    void SetLevel(int level) override { LEVEL = level; }
    void AddCard(Card card, int index) override;
    void Refresh() override { simulationsLaunch.clear(); }
    void AI_Update(int cardsOfPlayer, int cardsOfFoe, const TakenCardsPlayers& taken, const Cards& desk) override;
    void SimulateLaunch(Card card, CombinationCase captureCase, const std::vector<Cards>& combinations) override;

    std::string IA_Gioca_Carta() override { return {}; }
    std::string IA_Gioca_Carta(const std::string& cardName, const Cards&, CombinationCase) override { return cardName; }
    std::string IA_Gioca_Carta(const Cards&) override { return {}; }
    std::string IA_Risponde(const Cards&, Card) override { return {}; }

    void EnableAutobot(int level) { autobot = level; }
    void DisableAutobot() { autobot = 0; }
    int GetAutobot() const { return autobot; }

    /// How many cards the user still holds when this side throws.
    int NumUserCardInHand() const;

    /// The models number the cards 0 to 39 in the suit order bastoni, coppe, denari, spade. Any other number gives "".
    static std::string Num2CardName(int card);
    /// -1 for a name without a suit word.
    static int CardName2Num(std::string_view name);
    static void PopulateDeck(const CardNames& deck);

    GameManager* GM = nullptr; ///< The controller that owns this model.
    int LEVEL = 0;
    int autobot = 0; ///< Above 0, the computer plays for this opponent.

    std::array<std::optional<Card>, MAXINHAND> INHAND;
    Cards cardsOnDesk;
    TakenCardsPlayers takenCards;
    std::vector<SimulateLaunchData> simulationsLaunch;
    int numTotCardsOnDesk = 0;
    int totCardsPlayer = 0;
    int totCardsFoe = 0;
    int numHand = 0; ///< Throws since the hands were last dealt.
    int numCardDeck = 0;

    Cards combinationChoice; ///< What the chosen throw captures.
    CombinationCase combinationCase = NONE_COMBINATION;
};
