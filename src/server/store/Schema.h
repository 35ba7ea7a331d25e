#pragma once

#include <span>

namespace server {

/// Step n takes a database from schema version n to n + 1. A released step is never edited: a new one is added.
std::span<const char* const> SchemaSteps();

} // namespace server
