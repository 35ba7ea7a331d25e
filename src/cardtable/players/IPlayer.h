#pragma once

#include "cardrules/cards/Card.h"
#include "cardtable/match/MatchTypes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TakenCardsPlayers;

/// The opponent as a match controller sees it: the computer, or a stand-in for the player on the other device.
/// It works on plain card values and answers with the name of the card to throw, "" for none.
class IPlayer {
public:
    static constexpr int MAXINHAND = 3;
    static constexpr int MAXCARD = kDeckSize;
    static constexpr int LEVEL_HUMAN = 0;
    static constexpr int LEVELS = 10;
    static constexpr int LEVEL_LOW = 1;
    static constexpr int LEVEL_MED = 5;
    static constexpr int LEVEL_HIGH = 10;

    /// The deck as card numbers; see `CPlayer::PopulateDeck`.
    static inline std::vector<int> DECK;

    /// Percent chances of the weak and the medium Scopa strategy: the pair in force, then each level's pair.
    static inline int CHANCE_BEGINNER = 0, CHANCE_INTERMEDIATE = 0;
    static inline int LOW_CHANCE_BEGINNER = 50, LOW_CHANCE_INTERMEDIATE = 50;
    static inline int MID_CHANCE_BEGINNER = 10, MID_CHANCE_INTERMEDIATE = 60;
    static inline int HIGH_CHANCE_BEGINNER = 10, HIGH_CHANCE_INTERMEDIATE = 0;
    /// By table, the percent chance of meeting the strongest computer.
    static inline std::map<std::string, int, std::less<>> forceHighTablePremiunDict;
    /// The difficulty after 0, 1, 2 and 3 wins in the last three matches.
    static inline int CASE_0 = 1, CASE_1 = 2, CASE_2 = 3, CASE_3 = 3;

    virtual ~IPlayer() = default;

    /// Prepares the model for a new deal.
    virtual void Init(const CardNames& deck) = 0;
    virtual void SetLevel(int level) = 0;
    virtual void AddCard(Card card, int index) = 0;

    /// Forgets the throws simulated so far.
    virtual void Refresh() = 0;
    /// Tells the model how the hand stands before its throw.
    virtual void AI_Update(int totCardsPlayer, int totCardsFoe, const TakenCardsPlayers& takenCards,
                           const Cards& cardsOnDesk) = 0;
    /// Offers one card of the hand with every capture that it allows.
    virtual void SimulateLaunch(Card card, CombinationCase combinationCase, const std::vector<Cards>& combinations) = 0;

    /// Chooses among the simulated throws.
    virtual std::string IA_Gioca_Carta() = 0;
    /// Takes over a throw received from the other device.
    virtual std::string IA_Gioca_Carta(const std::string& cardName, const Cards& choice,
                                       CombinationCase combinationCase) = 0;
    /// Leads a trick.
    virtual std::string IA_Gioca_Carta(const Cards& hand) = 0;
    /// Answers the user's lead.
    virtual std::string IA_Risponde(const Cards& hand, Card led) = 0;
};
