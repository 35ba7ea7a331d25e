#pragma once

#include "support/driver/AppState.h"

#include <span>

/// Finds its way through the app as a player would, with taps, drags and the back key. Each walk throws a
/// `CommandError` when it has not arrived after 300 seconds.
class Guide {
public:
    Guide(Tester& tester, AppState& state) : tester_(tester), state_(state) {}

    /// Deals with whatever is in the way until the home page stands alone.
    void GoHome();
    /// From the home page into a match at the table with that code.
    void GoMatch(const std::string& table);
    /// From the home page into a search for a random opponent.
    void GoSearch();
    /// Past the end-of-hand summary.
    void GoNext();

    /// The controls that lead on past what greets a player (a question, a prize, an advert, a notice), the most urgent
    /// first, none of which leaves the view or the match that the player is in. A leading "*" stands for any view's
    /// name.
    static std::span<const std::string_view> WaysOn();
    /// Whether a control's id is the one named, or ends as it does after a leading "*".
    static bool Matches(std::string_view pattern, std::string_view id);

private:
    /// Makes a move every so often until `arrived` holds.
    void Walk(const std::function<bool()>& arrived, const engine::Action& move);
    /// Taps the first of them that can be reached. A leading "*" stands for any view's name.
    bool TapAny(std::span<const std::string_view> ids);
    bool Tap(std::string_view id) { return TapAny({&id, 1}); }
    bool IsHomeAlone();
    void ClearTheWay();
    void TurnCarouselTowards(const std::string& table);

    Tester& tester_;
    AppState& state_;
};
