/*
 * Writes a prize, rounded to a whole number, into the label's item.
 */
#include "rewards/selector/RewardSelectorLabel.h"

#include "foundation/util/Util.h"

#include <cmath>

void RewardSelectorLabel::SetLabelValue(double value) const {
    Root().Set("amount", Util::InserThousandInToString(std::llround(value)));
}
