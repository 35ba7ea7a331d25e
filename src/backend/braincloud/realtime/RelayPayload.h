#pragma once

#include "backend/requests/json/BCGSData.h"

/// How the bytes that players send through the relay are to be read.
enum class RelayEncoding {
    Json,
    KeyValue, ///< "a=1;b=2"; the values stay texts.
    Either    ///< JSON when the payload starts with a brace.
};

/// Nothing for an empty payload, and an empty object for JSON that cannot be read.
std::optional<BCGSData> ReadRelayPayload(std::string_view bytes, RelayEncoding encoding);
