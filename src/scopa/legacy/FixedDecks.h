#pragma once

#include "cardtable/cards/HandleDataDeckBase.h"

namespace scopa {

/// A deck for trying out captures by hand.
inline CardNames CHEATING() {
    return HandleDataDeckBase::StringCompactToDeck("s6|b2|b9|b3|b10|s3|s4|b1|b7|b8|b4|b6|b5|s10|s9|s8|s7|s5|s2|s1|"
                                                   "c10|c9|c8|c7|c6|c5|c4|c3|c2|c1|d10|d9|d8|d7|d6|d5|d4|d3|d2|d1");
}

/// A deck that opens with an ace in each hand, for trying out the ace rule.
inline CardNames CHEATING_ASSO() {
    return HandleDataDeckBase::StringCompactToDeck("b1|c10|b9|s1|b10|s3|s4|s6|b7|d3|b4|b6|b5|s10|s9|s8|s7|s5|s2|b3|"
                                                   "b2|c9|c8|c7|c6|c5|c4|c3|c2|c1|d10|d9|d8|d7|d6|d5|d4|b8|d2|d1");
}

} // namespace scopa
