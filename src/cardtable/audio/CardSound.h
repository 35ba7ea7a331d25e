#pragma once

#include <string_view>

/// The sound ids that travel in play-sound game events.
enum class AUDIOEFFECTS {
    NONE = -1,
    MATCHMAKING,
    ACHIEVEMENT,
    CHAT,
    AUTOTHROW,
    THROWCARD,
    LOOSE,
    WIN,
    GET,
    GIVE1,
    GIVE2,
    GIVE3,
    GIVE4,
    SCOPAFATTA,
    SCOPASUBITA,
    FLIP,
    SWIPING,
    SELECT_CARD,
};

/// The named sound that a bridge plays for an id; "" for an id that has none.
constexpr std::string_view CardSoundName(AUDIOEFFECTS sound) {
    switch (sound) {
    case AUDIOEFFECTS::THROWCARD: return "CardMove";
    case AUDIOEFFECTS::LOOSE: return "PartitaPersa";
    case AUDIOEFFECTS::WIN: return "PartitaVinta";
    case AUDIOEFFECTS::FLIP: return "CardFlip";
    case AUDIOEFFECTS::SWIPING: return "CardSwiping";
    default: return "";
    }
}
