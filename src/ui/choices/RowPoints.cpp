/*
 * Fills a summary row with two texts and decides which sides get a ribbon. The number and yes/no
 * forms of `Init` work out the winner and turn their values into text, then hand over to the text
 * form, which alone touches the items.
 */
#include "ui/choices/RowPoints.h"

#include "foundation/text/Lang.h"

namespace {

// Scores of 5 and 3 give Left, 4 and 4 give Both, and 0 and 0 give None, as a tie without points
// has no winner.
WinningPlayer WinnerOf(int left, int right) {
    if (left != right)
        return left > right ? WinningPlayer::Left : WinningPlayer::Right;
    return left != 0 ? WinningPlayer::Both : WinningPlayer::None;
}

} // namespace

std::string RowPoints::GetBoolLabel(bool value) {
    return Lang::_L(value ? "YES" : "NO");
}

void RowPoints::Init(int leftScore, int rightScore, Behaviour behaviour, BothBehaviour bothBehaviour) {
    // A side without points must not get the loser's ribbon: 5 against 0 falls back to Default,
    // while 5 against 3 keeps the caller's behaviour.
    const bool bothScored = leftScore > 0 && rightScore > 0;
    Init(std::to_string(leftScore), std::to_string(rightScore), WinnerOf(leftScore, rightScore),
         bothScored ? behaviour : Behaviour::Default, bothBehaviour);
}

void RowPoints::Init(bool left, bool right, Behaviour behaviour, BothBehaviour bothBehaviour) {
    Init(GetBoolLabel(left), GetBoolLabel(right), WinnerOf(left ? 1 : 0, right ? 1 : 0), behaviour, bothBehaviour);
}

void RowPoints::Init(std::string_view leftText, std::string_view rightText, WinningPlayer winner, Behaviour behaviour,
                     BothBehaviour bothBehaviour) {
    Find<engine::Label>("leftLabel").SetText(leftText);
    Find<engine::Label>("rightLabel").SetText(rightText);

    // A tie is settled by `bothBehaviour` alone; `behaviour` matters only when one side has won.
    const auto hasRibbon = [&](WinningPlayer side) {
        if (winner == WinningPlayer::None)
            return false;
        if (winner == WinningPlayer::Both)
            return bothBehaviour == BothBehaviour::BothWinningActive;
        return winner == side || behaviour == Behaviour::GreatherThanZeroActive;
    };
    FindOptional("leftRibbon").SetVisible(hasRibbon(WinningPlayer::Left));
    FindOptional("rightRibbon").SetVisible(hasRibbon(WinningPlayer::Right));
}
