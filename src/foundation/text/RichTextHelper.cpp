/*
 * Builds the markup from the inside out: the offset goes innermost, with at most one size tag
 * around it.
 */
#include "foundation/text/RichTextHelper.h"

#include <fmt/core.h>

#include <cmath>

std::string RichTextHelper::Format(std::string text, int voffset, int sizeRelative, float sizePercentage) {
    if (voffset != 0) {
        text = fmt::format("<voffset={}px>{}</voffset>", voffset, text);
    }
    if (sizeRelative != 0) {
        // The sign is written for positive numbers too, so 4 appears as +4 in the tag.
        return fmt::format("<size={:+}>{}</size>", sizeRelative, text);
    }
    if (sizePercentage == 1.0F) {
        return text;
    }
    return fmt::format("<size={}%>{}</size>", std::lrint(sizePercentage * 100), text); // Halves round to even.
}
