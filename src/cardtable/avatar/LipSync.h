#pragma once

#include "cardtable/avatar/Character.h"
#include "engine/core/Routine.h"
#include "engine/io/Sound.h"
#include "engine/scene/Component.h"
#include "engine/views/Item.h"

#include <string>
#include <string_view>

/// Plays a sentence and moves the puppet's mouth through its text, evenly over the length of the recording.
class LipSync : public engine::Component {
public:
    /// The letter being spoken at that time; "" for an empty text.
    static std::string GetCharAtPoint(std::string_view text, double currentTime, double totalTime);
    /// Takes the accent off Italian's lower-case vowels.
    static std::string NormalizeChar(std::string letter);

    explicit LipSync(engine::Item puppet) : puppet_(std::move(puppet)) {}

    void SetVocabulary(LipSyncVocabulary vocabulary) { vocabulary_ = std::move(vocabulary); }
    /// Replaces the sentence being spoken. One without a text or a recording does nothing more.
    void PlaySentence(const LipSyncSentence& sentence, float delay, float volume);
    /// The seconds of the last sentence's recording.
    float CurrentSentenceLength() const { return currentSentenceLength_; }
    /// A letter that the vocabulary lacks closes the lips.
    void SetMouthSprite(std::string_view letter);

    engine::SoundChannel& Voice() { return voice_; }

private:
    engine::Routine PlaySentenceCR(LipSyncSentence sentence, float delay);

    engine::Item puppet_;
    engine::SoundChannel voice_;
    LipSyncVocabulary vocabulary_;
    float currentSentenceLength_ = 0;
    engine::Task sentence_;
};
