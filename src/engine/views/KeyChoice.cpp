/*
 * Turns a digit, an arrow or the confirm key into a click or a move of the keyboard's focus within
 * one list of controls, keeping no state between calls.
 */
#include "engine/views/KeyChoice.h"

#include <algorithm>

namespace engine {

bool ChooseByKey(const std::vector<Item>& choices, Key key) {
    const auto reachable = [](const Item& choice) { return choice.IsReachable(); };
    if (std::none_of(choices.begin(), choices.end(), reachable))
        return false;

    const auto count = static_cast<int>(choices.size());
    if (const int digit = Input::DigitOf(key); digit != 0) {
        // A digit past the end, or one whose choice is covered, presses nothing yet still counts
        // as handled.
        if (digit <= count && reachable(choices[static_cast<std::size_t>(digit - 1)]))
            choices[static_cast<std::size_t>(digit - 1)].Call("click");
        return true;
    }
    const auto focused =
        std::find_if(choices.begin(), choices.end(), [](const Item& choice) { return choice.HasKeyFocus(); });
    const int at = static_cast<int>(focused - choices.begin());
    const bool forward = key == Key::Right || key == Key::Down;
    int next = forward || key == Key::Confirm ? 0 : count - 1;
    // Adding count - 1 steps back without going negative: of four choices, left from 0 gives (0 +
    // 3) % 4 = 3.
    if (at < count && key != Key::Confirm)
        next = (at + (forward ? 1 : count - 1)) % count;
    choices[static_cast<std::size_t>(next)].TakeKeyFocus();
    return true;
}

} // namespace engine
