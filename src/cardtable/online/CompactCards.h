#pragma once

#include "cardrules/cards/Card.h"

/// The form in which a snapshot lists cards: "d7c10b1".
std::string ExtractCardsName(const Cards& cards);
/// Nothing for a text that names something that is no card.
std::optional<Cards> SetupCardsByName(std::string_view text);
