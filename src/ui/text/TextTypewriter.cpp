/*
 * Reveals a text code point by code point in a coroutine, pausing after each one and calling the
 * completion at the end. Typewrite runs the routine that understands markup, and first stops the
 * running ones so that two never write to the label together.
 */
#include "ui/text/TextTypewriter.h"

#include "engine/core/Text.h"

void TextTypewriter::Typewrite(std::string_view text, engine::Action completion) {
    if (!label_)
        return;
    label_.SetText("");
    StopAllRoutines();
    StartRoutine(LocalizedTypewriteRoutine(std::string(text), std::move(completion)));
}

engine::Routine TextTypewriter::LocalizedTypewriteRoutine(std::string text, engine::Action completion) {
    std::string typed;
    bool insideTag = false;
    for (const std::string& character : engine::Text::CodePoints(text)) {
        if (character == "<" || character == "[")
            insideTag = true;
        else if (character == ">" || character == "]")
            insideTag = false;

        // Text inside a tag is collected but not shown yet: "<b>Hi" reaches the label first as
        // "<b>", then as "<b>H".
        typed += character;
        if (!insideTag)
            label_.SetMarkup(typed);
        // A character within a tag costs one frame instead of the full delay.
        const engine::Wait pause = insideTag ? engine::NextFrame() : engine::Seconds(characterDelay);
        co_await pause;
    }
    if (completion)
        completion();
}

engine::Routine TextTypewriter::TypewriteRoutine(std::string text, engine::Action completion) {
    for (const std::string& character : engine::Text::CodePoints(text)) {
        // Appends to what the label already shows; this routine does not clear it.
        label_.SetText(label_.Text() + character);
        co_await engine::Seconds(characterDelay);
    }
    if (completion)
        completion();
}
