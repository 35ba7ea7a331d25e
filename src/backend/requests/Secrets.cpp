/*
 * Parses the text, copies the value tree with secret members masked, and writes the copy back as
 * JSON.
 */
#include "backend/requests/Secrets.h"

#include "backend/requests/json/BCGSJson.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <array>

namespace {

/// The device id is one of them because the login token is derived from it.
constexpr std::array kSecretWords{"token", "password", "passcode", "secret", "sessionid", "cxid", "ctxid", "deviceid"};

// Matches parts of a key in any case, so `authToken` is caught by `token`.
bool IsSecret(std::string_view key) {
    const std::string name = engine::Text::Lower(key);
    return std::ranges::any_of(kSecretWords, [&name](const char* word) { return engine::Text::Contains(name, word); });
}

BCGSValue Masked(const BCGSValue& value) {
    if (const auto* object = value.tryCast<BCGSDictionary>()) {
        BCGSDictionary masked;
        // A secret key masks its whole value, even an object or list; other members are searched
        // further down.
        for (const auto& [key, member] : *object)
            masked.Set(key, IsSecret(key) ? BCGSValue("***") : Masked(member));
        return masked;
    }
    if (const auto* list = value.tryCast<BCGSValue::List>()) {
        BCGSValue::List masked;
        // Elements have no key, so only members inside them can be masked.
        std::ranges::transform(*list, std::back_inserter(masked), Masked);
        return masked;
    }
    return value;
}

} // namespace

std::string WithoutSecrets(std::string_view json) {
    const std::optional<BCGSValue> value = BCGSJson::From(json);
    return value ? BCGSJson::To(Masked(*value)) : "(" + std::to_string(json.size()) + " unreadable bytes)";
}
