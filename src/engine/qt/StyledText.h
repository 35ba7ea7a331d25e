#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Turns our markup into Qt's styled text. Whatever is not one of our tags shows literally.
std::string ToStyledText(std::string_view markup, int pixelSize);

} // namespace engine
