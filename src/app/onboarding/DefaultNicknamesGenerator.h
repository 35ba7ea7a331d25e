#pragma once

#include <optional>
#include <string>
#include <vector>

/// Proposes nicknames such as "Asso 42".
class DefaultNicknamesGenerator {
public:
    static constexpr int kNumbersCount = 2;

    /// `file` is a text resource with one name a line.
    explicit DefaultNicknamesGenerator(std::string file = "catalogues/nicknames.txt") : file_(std::move(file)) {}

    /// Empty when there are no names.
    std::string GetRandomName();
    /// Read at first use; blank lines are skipped.
    const std::vector<std::string>& GetDatabase();
    void RefreshDatabase();

private:
    std::string file_;
    std::vector<std::string> names_;
};
