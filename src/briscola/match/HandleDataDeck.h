#pragma once

#include "cardtable/cards/HandleDataDeckBase.h"

namespace briscola {

/// Orders the deck of one match. Its last card is the face-up trump.
class HandleDataDeck : public HandleDataDeckBase {
public:
    using HandleDataDeckBase::HandleDataDeckBase;

    /// Online, a deck that was agreed with the other device comes back as it is, and the caller must check it.
    CardNames GenerateDeck();

    /// A fixed order, for trying things out.
    static CardNames CHEATING();
};

} // namespace briscola
