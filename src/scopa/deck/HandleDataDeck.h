#pragma once

#include "cardtable/cards/HandleDataDeckBase.h"

namespace scopa {

/// Orders the deck of one hand, turning down shuffles that would make it dull or lopsided.
class HandleDataDeck : public HandleDataDeckBase {
public:
    static constexpr const char* KEY_SEVEN = "keySev";
    /// The deck positions that are dealt to the first side.
    static constexpr std::array posPlayer{20, 12, 38, 10, 2, 14, 26, 18, 0, 32, 24, 16, 28, 30, 22, 34, 36, 4};

    /// A hand of the user's must add up to at least this.
    static inline int SUM_VALUE_MAX = 9;
    /// The most deals in which the two hands may share a value.
    static inline int MAX_NUM_SAME_CARDS = 2;
    /// Falls when the user is not dealt the settebello; below 0, the next deck hands it to them.
    static inline int currentSevenGold = 0;

    using HandleDataDeckBase::HandleDataDeckBase;

    /// The deck of the next hand, from the cards of the deck in use.
    CardNames RecoverySequence();
    /// Online, a deck that was agreed with the other device comes back as it is, and the caller must check it.
    CardNames GenerateDeckPlayer(const CardNames& cardsName);
    /// The deck that every device derives from this handler's seed and the same names.
    CardNames GenerateDeck(const CardNames& cardsName);
    /// The same, from the cards of the deck in use.
    CardNames GenerateDeckOffline();
    /// The deck to play with when a request for one has failed.
    CardNames FailEventResponse() { return RecoverySequence(); }

    /// Reads "SUM_VALUE_MAX" and "MAX_NUM_SAME_CARDS".
    static void UpdateRemoteConfig(std::string_view jsonString);

private:
    CardNames Draw(const CardNames& cardsName);
    CardNames DrawFairDeck(const CardNames& cardsName, bool steerSettebello);
};

} // namespace scopa
