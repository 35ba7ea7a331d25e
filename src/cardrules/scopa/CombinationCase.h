#pragma once

/// What a thrown card can capture.
enum CombinationCase : int {
    EXIST_SINGLE_SAME_CARD_VALUE = 0,
    EXIST_MULTIPLE_SAME_CARD_VALUE = 1,
    EXIST_SINGLE_COMBINATION_CARDS = 2,
    EXIST_MULTIPLE_COMBINATION_CARDS = 3,
    NONE_COMBINATION = 4,
    AI_COMBINATION = 5,
    ASSO_NONE_CARDS = 6,
};
