#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The two apps. They share an account and its wallet; progress, friends and lobbies are each edition's own.
enum class Edition { Briscola, Scopa };

inline std::string Segment(Edition edition) {
    return edition == Edition::Scopa ? "SCOPA" : "BRISCOLA";
}

inline std::optional<Edition> EditionOfSegment(std::string_view segment) {
    for (const Edition edition : {Edition::Briscola, Edition::Scopa})
        if (segment == Segment(edition))
            return edition;
    return std::nullopt;
}

} // namespace server
