/*
 * Parses a deck's cell map and cuts card pictures out of an atlas with it. The constructor stores
 * the cells as the text gives them, measured from the top left corner, and the lookups start from
 * those. SpriteRect turns a cell over vertically, UvRect scales that result, and Cut works on the
 * stored cell directly, so it must not be given a turned one.
 */
#include "cardtable/cards/DeckCells.h"

#include "engine/core/Text.h"
#include "engine/io/Resources.h"

namespace Text = engine::Text;

namespace {

bool IsCardCell(std::string_view name) {
    return name != "back" && name != "TCornice" && name != "Tcornice";
}

engine::Rect ReadCell(std::string_view text) {
    std::vector<std::string> numbers = Text::Split(Text::Trim(text), ' ', Text::Empties::Drop);
    // Pads a short line with empty strings, so that at(3) stays within the vector, and drops
    // numbers after the fourth.
    numbers.resize(4);
    const auto at = [&](int index) { return static_cast<float>(Text::ToInt(numbers[index]).value_or(0)); };
    return {at(0), at(1), at(2), at(3)};
}

engine::Rect Scaled(engine::Rect rect, float across, float down) {
    return {rect.x * across, rect.y * down, rect.width * across, rect.height * down};
}

} // namespace

DeckCells::DeckCells(std::string_view text) {
    for (const std::string& line : Text::Split(text, '\n', Text::Empties::Drop)) {
        const std::vector<std::string> sides = Text::Split(line, '=', Text::Empties::Drop);
        if (sides.size() != 2)
            continue;
        const std::string name = Text::Trim(sides[0]);
        // emplace leaves an existing entry alone, which also keeps a repeated name from being
        // listed twice.
        const bool isNew = cells_.emplace(name, ReadCell(sides[1])).second;
        if (isNew && IsCardCell(name))
            names_.push_back(name);
    }
}

std::optional<engine::Rect> DeckCells::SpriteRect(std::string_view name) const {
    const auto found = cells_.find(name);
    if (found == cells_.end())
        return std::nullopt;
    engine::Rect cell = found->second;
    // A cell with y 0 and height 256 gets y 1024 - (0 + 256) = 768.
    cell.y = ATLAS_HEIGHT - (cell.y + cell.height);
    return cell;
}

std::optional<engine::Rect> DeckCells::UvRect(std::string_view name) const {
    const std::optional<engine::Rect> pixels = SpriteRect(name);
    return pixels ? std::optional(Scaled(*pixels, 1 / ATLAS_WIDTH, 1 / ATLAS_HEIGHT)) : std::nullopt;
}

engine::Picture DeckCells::Cut(const engine::Picture& atlas, std::string_view name) const {
    const auto found = cells_.find(name);
    if (!atlas || found == cells_.end())
        return {};
    // An atlas of 4096 by 2048 doubles all four numbers.
    return atlas.Cut(Scaled(found->second, static_cast<float>(atlas.Width()) / ATLAS_WIDTH,
                            static_cast<float>(atlas.Height()) / ATLAS_HEIGHT));
}

engine::Picture BuiltInDeck::Atlas() {
    return engine::Picture::Load("decks/napoletane");
}

std::string BuiltInDeck::CellMap() {
    return engine::Resources::Text("decks/cells.txt").value_or("");
}
