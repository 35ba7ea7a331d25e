#pragma once

#include "cardrules/cards/Card.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts in which cards travel between the two devices. Readers give nothing for a text that is not well formed or
/// names something that is no card.
namespace scopa {

/// `[[{"name":"denari7"}],[{"name":"coppe3"},{"name":"spade4"}]]`
std::string CombinationsToString(const std::vector<Cards>& combinations);
std::optional<std::vector<Cards>> StringToCombinations(std::string_view text);

/// "0110"
std::string BoolListToString(const std::vector<bool>& values);
/// Any character but "1" is false.
std::vector<bool> StringToBoolList(std::string_view text);

} // namespace scopa
