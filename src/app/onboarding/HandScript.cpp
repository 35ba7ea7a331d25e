/*
 * Supplies the fixed cards, captures and lessons of the tutorial hand, one set for Scopa and one
 * for a game with trumps.
 */
#include "app/onboarding/HandScript.h"

#include "foundation/Edition.h"

HandScript HandScript::For(const Edition& edition) {
    if (edition.IsScopa()) {
        // Captures match by sum: 3 takes 3, 10 takes 2 + 3 + 5 and clears the table, 7 takes 5 +
        // 2.
        return {.table = {"coppe3", "spade2", "denari5"},
                .moves = {{"bastoni3", {"coppe3"}, "Onboarding_Lesson_Match"},
                          {"bastoni10", {"spade2", "coppe3", "denari5"}, "Onboarding_Lesson_Sweep"},
                          {"coppe7", {"denari5", "spade2"}, "Onboarding_Lesson_Sum"}}};
    }
    // All three take the same coppe9: the three and the ace outrank it in its suit, and denari2 is
    // a trump because denari6 lies across the deck.
    return {.table = {"coppe9"},
            .moves = {{"coppe3", {"coppe9"}, "Onboarding_Lesson_Three"},
                      {"coppe1", {"coppe9"}, "Onboarding_Lesson_Ace"},
                      {"denari2", {"coppe9"}, "Onboarding_Lesson_Trump"}},
            .trump = "denari6"};
}
