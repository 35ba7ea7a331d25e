/*
 * Moves the puppet's mouth in time with a recorded sentence by spreading the letters of its text
 * evenly over the length of the clip. PlaySentence replaces the running routine; the new one
 * waits, starts the voice and picks a letter and its mouth shape on each frame until the voice
 * ends.
 */
#include "cardtable/avatar/LipSync.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

std::string LipSync::GetCharAtPoint(std::string_view text, double currentTime, double totalTime) {
    const std::vector<std::string> letters = engine::Text::CodePoints(text);
    if (letters.empty())
        return {};
    const auto count = static_cast<double>(letters.size());
    // nearbyint takes halves to the even neighbour.
    const double position = totalTime > 0 ? std::nearbyint(currentTime / totalTime * count) : 0;
    // With four letters over 2 s, 0.5 s gives position 1, the second letter; 1.9 s rounds to 4 and
    // is clamped to 3, the last.
    return letters[static_cast<size_t>(std::clamp(position, 0.0, count - 1))];
}

std::string LipSync::NormalizeChar(std::string letter) {
    constexpr std::array<std::pair<std::string_view, const char*>, 6> kFolds{
        {{"à", "a"}, {"è", "e"}, {"é", "e"}, {"ì", "i"}, {"ò", "o"}, {"ù", "u"}}};
    for (const auto& [accented, plain] : kFolds) {
        if (letter == accented)
            return plain;
    }
    return letter;
}

void LipSync::PlaySentence(const LipSyncSentence& sentence, float delay, float volume) {
    voice_.SetVolume(volume);
    // The old routine has to stop before the mouth is cleared, or it could go on setting shapes.
    sentence_.Stop();
    SetMouthSprite({});
    if (!sentence.text.empty() && sentence.audio)
        sentence_ = StartRoutine(PlaySentenceCR(sentence, delay));
}

void LipSync::SetMouthSprite(std::string_view letter) {
    const auto shape = vocabulary_.find(letter);
    // A letter that the vocabulary lacks clears the shape instead of keeping the previous one.
    puppet_.Set("mouth", shape == vocabulary_.end() ? std::string() : shape->second);
}

// The sentence is taken by value because the routine runs on after PlaySentence has returned, when
// the caller's object may be gone.
engine::Routine LipSync::PlaySentenceCR(LipSyncSentence sentence, float delay) {
    currentSentenceLength_ = sentence.audio.Duration();
    puppet_.Set("expression", sentence.expression);
    co_await engine::Seconds(delay);

    voice_.Play(sentence.audio);
    // Taken after the delay, so that waiting does not count as speaking. Unscaled time keeps the
    // letters in step with the voice when game time is slowed.
    const double start = engine::Time::Unscaled();
    while (voice_.IsPlaying()) {
        const double spoken = engine::Time::Unscaled() - start;
        SetMouthSprite(NormalizeChar(GetCharAtPoint(sentence.text, spoken, currentSentenceLength_)));
        co_await engine::NextFrame();
    }
    SetMouthSprite({});
}
