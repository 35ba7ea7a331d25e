#pragma once

#include "cardtable/match/Reactions.h"
#include "engine/io/Sound.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Something that a character says.
struct LipSyncSentence {
    std::string name;
    std::string text; ///< Drives the mouth, letter by letter.
    engine::SoundClip audio;
    std::string expression; ///< The face that it is said with.
};

/// By letter, the shape of the mouth.
using LipSyncVocabulary = std::map<std::string, std::string, std::less<>>;

/// What one opponent can do and say, from assets/characters/.
struct Character {
    struct Reaction {
        int variants = 1;
        std::string sound; ///< Made with the gesture; may be empty.
        std::vector<LipSyncSentence> sentences;
    };

    /// Null when that table has no character.
    static std::shared_ptr<const Character> Load(std::string_view tableKey);

    /// A reaction that the character lacks has one variant and is silent.
    const Reaction& Of(Animations reaction) const;

    std::string tableKey;
    std::map<Animations, Reaction> reactions;
    std::map<std::string, engine::SoundClip, std::less<>> sounds;
    LipSyncVocabulary vocabulary;
};
