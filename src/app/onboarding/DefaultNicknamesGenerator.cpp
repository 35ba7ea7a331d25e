/*
 * Joins a random name from a text resource, a space and two random digits into a nickname, and
 * keeps the names after the first reading.
 */
#include "app/onboarding/DefaultNicknamesGenerator.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "foundation/log/CLog.h"

std::string DefaultNicknamesGenerator::GetRandomName() {
    if (GetDatabase().empty()) {
        CLog::Log("Nicknames Database is null or empty!");
        return "";
    }
    std::string name = names_[engine::Random::Range(0, static_cast<int>(names_.size()))] + " ";
    // Digits are drawn one by one, so a leading zero stays: 0 and 7 after "Asso" give "Asso 07".
    for (int digit = 0; digit < kNumbersCount; ++digit)
        name += std::to_string(engine::Random::Range(0, 10));
    return name;
}

const std::vector<std::string>& DefaultNicknamesGenerator::GetDatabase() {
    // An empty list counts as unread, so a missing or blank resource is read again at each call.
    if (names_.empty())
        RefreshDatabase();
    return names_;
}

void DefaultNicknamesGenerator::RefreshDatabase() {
    names_.clear();
    for (const std::string& line : engine::Text::Split(engine::Resources::Text(file_).value_or(""), '\n'))
        if (std::string name = engine::Text::Trim(line); !name.empty())
            names_.push_back(std::move(name));
}
