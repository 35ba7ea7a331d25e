#pragma once

#include "briscola/table/CSetLayout.h"

namespace briscola {

/// The older Briscola table, with portraits and names. Each entry of the layout has one card object for good, and a
/// move takes that object to the place of another entry. An entry without a card is ignored.
class CSetLayoutBriscola : public CSetLayout {
public:
    /// The entries that have a card, in the order of `cards`.
    static constexpr std::array kCardEntries{"card_desk_1", "card_desk_2", "card_user_1", "card_user_2",
                                             "card_user_3", "card_foe_1",  "card_foe_2",  "card_foe_3",
                                             "deck",        "deck_seed",   "deck_user",   "deck_foe"};
    static constexpr int CARD_USER_1 = 2;
    static constexpr int CARD_FOE_3 = 7;

    CCard& CreateCard(TLayoutObject& data, bool front, bool visible, float ratio, bool interactive);
    CCard* GetCardData(std::string_view cardId) const;
    CardList GetPlayersCard() const { return {cards.begin() + CARD_USER_1, cards.begin() + CARD_FOE_3 + 1}; }

    /// From where one entry's card is now to where another's is.
    void AnimCard(std::string_view cardId, std::string_view cardFrom, std::string_view cardTo, float delay, int depth,
                  CardCallback callWhenFinished, bool inQueue, bool visible);
    /// The same, but to where the other was created.
    void AnimCardOriginalTo(std::string_view cardId, std::string_view cardFrom, std::string_view cardTo, float delay,
                            int depth);
    void PosToOriginal(int index);
    void ScaleToOriginal(int index);
    bool isInitPos(std::string_view cardId) const;
    /// After `cardId` has left its hand: centres the others, or without `pos` spreads them to their own places.
    void NearCar(std::string_view cardId, bool pos);

    std::array<CardRef, kCardEntries.size()> cards;
    engine::Color PlayersPointColor{1, 1, 1};
    engine::Color DeckPointsColor{0.95F, 0.71F, 0.2F};

protected:
    void BuildTable(CLayoutLoader& layout) override;
    void AdjustLayout(CLayoutLoader& layout) override;

private:
    static float SizeRatio(const CLayoutLoader& layout);
    void CreateObject(TLayoutObject& data, float ratio);
    void DealHands();
    void MeasureRows();
    void AdjustDistance();
    /// The places, from 0, of that hand whose cards have not been moved to another entry.
    std::vector<int> PlacesHeld(std::string_view prefix) const;
    float RowX(std::string_view prefix, int place, int places) const;
};

} // namespace briscola
