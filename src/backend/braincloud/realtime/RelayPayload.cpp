/*
 * Decodes relay bytes, either JSON or key-value text, into one BCGSData form.
 */
#include "backend/braincloud/realtime/RelayPayload.h"

#include "backend/requests/Secrets.h"
#include "backend/requests/json/BCGSJson.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace {

BCGSData DeserializeString(std::string_view text, char join, char split) {
    BCGSDictionary values;
    // Splits at the first `join` of each piece and skips pieces without one: "a=1;b=2=3;c" gives a
    // = "1" and b = "2=3".
    for (const std::string& piece : engine::Text::Split(text, split)) {
        if (const std::size_t equals = piece.find(join); equals != std::string::npos)
            values.Set(piece.substr(0, equals), piece.substr(equals + 1));
    }
    return BCGSData(std::move(values));
}

BCGSData ReadJson(std::string_view text) {
    // Malformed JSON and JSON that is not an object both end in a warning and empty data, not
    // nullopt.
    const BCGSValue value = BCGSJson::From(text).value_or(BCGSValue());
    if (const auto* object = value.tryCast<BCGSDictionary>())
        return BCGSData(*object);
    engine::Console::Warning("COULD NOT SERIALIZE " + WithoutSecrets(text));
    return {};
}

} // namespace

std::optional<BCGSData> ReadRelayPayload(std::string_view bytes, RelayEncoding encoding) {
    if (bytes.empty())
        return std::nullopt;
    // `Either` goes by the first byte, so JSON with a leading space is read as key-value text.
    const bool isJson = encoding == RelayEncoding::Json || (encoding == RelayEncoding::Either && bytes.front() == '{');
    return isJson ? ReadJson(bytes) : DeserializeString(bytes, '=', ';');
}
