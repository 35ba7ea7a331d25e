/*
 * Lists the captures open to a thrown card by trying three rules in turn: equal value, the ace
 * rule, then sums. The first rule that finds something decides, so later ones are not mixed in.
 * SweepsTable then judges one chosen capture against the table as it stood before the capture.
 */
#include "cardrules/scopa/Captures.h"

#include <algorithm>
#include <span>

namespace scopa {
namespace {

constexpr int kAce = 1;
constexpr size_t kMostCardsInSum = 4;

/// Adds every way to extend `chosen` with cards of `rest` by exactly `missing`.
void CollectSums(std::span<const Card> rest, int missing, Cards& chosen, std::vector<Cards>& sums) {
    // Recursing only into the cards after this one finds each set once. For a 7 on a table of 5,
    // 4, 3, 2 the result is 5+2, then 4+3.
    for (size_t i = 0; i < rest.size(); ++i) {
        chosen.push_back(rest[i]);
        if (rest[i].value == missing)
            sums.push_back(chosen);
        else if (rest[i].value < missing && chosen.size() < kMostCardsInSum)
            CollectSums(rest.subspan(i + 1), missing - rest[i].value, chosen, sums);
        chosen.pop_back();
    }
}

std::vector<Cards> SumsTo(int value, Cards table) {
    // Sorts its own copy, leaving the caller's table alone. The sort fixes the order of the sums,
    // and being stable it keeps equal values in table order.
    std::stable_sort(table.begin(), table.end(), HigherValueFirst);
    std::vector<Cards> sums;
    Cards chosen;
    CollectSums(table, value, chosen, sums);
    return sums;
}

std::vector<Cards> CardsOfValue(int value, const Cards& table) {
    std::vector<Cards> singles;
    for (const Card card : table) {
        if (card.value == value)
            singles.push_back({card});
    }
    return singles;
}

} // namespace

Captures CheckCombinationsAllowed(Card thrown, const Cards& table, TypeGame rules) {
    if (const auto equals = CardsOfValue(thrown.value, table); !equals.empty())
        return {equals.size() == 1 ? EXIST_SINGLE_SAME_CARD_VALUE : EXIST_MULTIPLE_SAME_CARD_VALUE, equals};

    // No ace lies on the table here, since the rule above would have taken it. An empty table
    // still yields one capture, an empty one.
    if (HasAsso(rules) && thrown.value == kAce)
        return {table.empty() ? ASSO_NONE_CARDS : EXIST_SINGLE_COMBINATION_CARDS, std::vector<Cards>{table}};

    if (const auto sums = SumsTo(thrown.value, table); !sums.empty())
        return {sums.size() == 1 ? EXIST_SINGLE_COMBINATION_CARDS : EXIST_MULTIPLE_COMBINATION_CARDS, sums};
    return {};
}

bool SweepsTable(Card thrown, const Cards& capture, const Cards& table, TypeGame rules) {
    // Comparing sizes is enough as long as the capture was taken from this table.
    if (capture.empty() || capture.size() != table.size())
        return false;
    // An ace that takes a lone ace did so by equal value, so that still counts as a sweep.
    const bool takesByAceRule = HasAsso(rules) && thrown.value == kAce && capture.front().value != kAce;
    return !takesByAceRule;
}

bool SameCards(const Cards& left, const Cards& right) {
    return std::is_permutation(left.begin(), left.end(), right.begin(), right.end());
}

} // namespace scopa
