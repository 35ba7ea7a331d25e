#pragma once

#include "cardrules/cards/Card.h"
#include "engine/core/Math.h"
#include "engine/io/Picture.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Where each card lies on a deck's atlas, read from lines of the form "denari1 = x y w h".
class DeckCells {
public:
    static constexpr float ATLAS_WIDTH = 2048;
    static constexpr float ATLAS_HEIGHT = 1024;

    DeckCells() = default;
    /// A missing or unreadable number is 0. Of a repeated name, the first line counts.
    explicit DeckCells(std::string_view text);

    bool IsEmpty() const { return cells_.empty(); }
    /// In the order of the text, without the back and the frames.
    const CardNames& Names() const { return names_; }

    /// In pixels from the atlas's bottom left corner.
    std::optional<engine::Rect> SpriteRect(std::string_view name) const;
    /// The same as fractions of the atlas.
    std::optional<engine::Rect> UvRect(std::string_view name) const;
    /// That cell of an atlas of any resolution; empty for an unknown name.
    engine::Picture Cut(const engine::Picture& atlas, std::string_view name) const;

private:
    std::map<std::string, engine::Rect, std::less<>> cells_; ///< From the top left corner.
    CardNames names_;
};

/// The deck that ships with the app. Every other deck is cut with its cell map.
namespace BuiltInDeck {

engine::Picture Atlas();
std::string CellMap();

} // namespace BuiltInDeck
