#pragma once

#include <optional>
#include <string>
#include <vector>

// Each `FromJson` gives nothing unless the text is a JSON object.

/// The kinds of login that the account had when it was last seen.
struct AuthData {
    std::vector<std::string> authType;

    std::string ToJson() const;
    static std::optional<AuthData> FromJson(std::string_view json);
};

/// The shop's product of the week.
struct WeeklyProductData {
    static constexpr const char* kFileName = "/WeeklyProductData.json";

    int index = 0;
    /// When it became the product of the week; empty before the first.
    std::string timeString;

    std::string ToJson() const;
    static std::optional<WeeklyProductData> FromJson(std::string_view json);
};

/// Whether the first run is in progress. Its text is a bare JSON boolean.
struct OnboardingFlag {
    static constexpr const char* kFileName = "/OnboardingData.json";

    bool isOnboarding = false;

    std::string ToJson() const { return isOnboarding ? "true" : "false"; }
    static std::optional<OnboardingFlag> FromJson(std::string_view json);
};
