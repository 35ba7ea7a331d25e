#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The last three lines of the lobby chat, shortened for the collapsed panel.
class ChatPreview {
public:
    void Add(std::string_view name, std::string_view text);
    /// As markup, oldest first.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};
