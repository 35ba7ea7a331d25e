#pragma once

#include <string>

namespace RichTextHelper {

/// Wraps a text in markup that raises it by `voffset` pixels and resizes it: by `sizeRelative` points or, when that
/// is 0, by the factor `sizePercentage`.
std::string Format(std::string text, int voffset = 0, int sizeRelative = 0, float sizePercentage = 1.0F);

} // namespace RichTextHelper
