#pragma once

#include "cardrules/cards/Card.h"

#include <optional>
#include <string>
#include <string_view>

/// The network ids of an online match's two players, as a snapshot names them.
inline constexpr int kOwnerId = 1;
inline constexpr int kGuestId = 2;

/// The form in which a snapshot lists cards: "d7c10b1".
std::string ExtractCardsName(const Cards& cards);
/// Nothing for a text that names something that is no card.
std::optional<Cards> SetupCardsByName(std::string_view text);
