/*
 * Supplies the built-in rows, whose weights add up to 100, so that each can be read as a
 * percentage.
 */
#include "rewards/selector/RewardSelectorValues.h"

RewardSelectorValues RewardSelectorValues::BuiltIn() {
    // A text that doesn't parse gives a default colour.
    const auto colour = [](const char* html) { return engine::Color::Parse(html).value_or(engine::Color()); };
    return {{
        {1, 45, colour("#6B4226")},
        {1.25F, 25, colour("#17704A")},
        {1.5F, 17, colour("#1C6EA0")},
        {2, 9, colour("#6C3FA0")},
        {3, 4, colour("#B93C25")},
    }};
}
