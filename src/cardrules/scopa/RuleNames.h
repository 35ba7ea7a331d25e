#pragma once

#include "cardrules/score/TypeGame.h"

#include <optional>
#include <string_view>

namespace scopa {

/// The variant or length that a catalogue's server name stands for.
std::optional<TypeGame> ParseTypeGame(std::string_view name);
std::optional<TypePoints> ParseTypePoints(std::string_view name);

} // namespace scopa
