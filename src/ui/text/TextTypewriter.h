#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

/// Types markup into a label one character at a time. A tag arrives whole.
class TextTypewriter : public engine::Component {
public:
    explicit TextTypewriter(engine::Label label) : label_(std::move(label)) {}

    void Write(std::string_view text, engine::Action completion = {}) { Typewrite(text, std::move(completion)); }
    /// Replaces a text that is still being typed, whose completion then never runs.
    void Typewrite(std::string_view text, engine::Action completion = {});

    engine::Routine LocalizedTypewriteRoutine(std::string text, engine::Action completion);
    /// Types a text without markup.
    engine::Routine TypewriteRoutine(std::string text, engine::Action completion);

    /// In seconds.
    float characterDelay = 0.04F;

private:
    engine::Label label_;
};
