#pragma once

#include "engine/core/Math.h"
#include "engine/io/Picture.h"
#include "engine/world/WorldWidget.h"

#include <string>
#include <string_view>

// What a table shows beside its cards. Sizes are in canvas units at scale 1, 90 to a world unit.

/// A counter, 44 square: a side's points, or the cards left in the deck.
class CPoints : public engine::WorldWidget {
public:
    enum class CPointsType { None, Deck, Foe, Player };

    /// It is drawn over the cards up to `depth`.
    explicit CPoints(int depth = 90);

    /// Chooses its colours; `None` keeps them.
    void SetType(CPointsType type);
    void SetTextColor(engine::Color color);
    void SetPoint(int point);
    int GetPoint() const { return point_; }

private:
    int point_ = 0;
};

/// The banner, 36 high and at most 300 wide, that says whose turn it is. It turns gold for the user's turn.
class CTurnIndicator : public engine::WorldWidget {
public:
    CTurnIndicator();

    /// Shows that key's text and follows the language: "YOUR_TURN", "THINKING", "Choose the cards to take".
    void setLocalizationKey(std::string_view key);
    /// Shows the text as it is; an empty one changes nothing.
    void setCaption(std::string_view text);
    std::string Caption() const;
};

/// A player's name on a plate 28 high and at most 150 wide, which is hidden while the name is empty.
class CName : public engine::WorldWidget {
public:
    CName();

    void SetName(std::string_view name);
};

/// A player's picture in a frame 64 square.
class CPortrait : public engine::WorldWidget {
public:
    static constexpr const char* kPlaceholder = "Avatar/placeholder_256x256";

    CPortrait();

    /// An empty picture shows the placeholder.
    void SetImage(const engine::Picture& picture);
};

namespace scopa {
using ::CName, ::CPoints, ::CPortrait, ::CTurnIndicator;
}
namespace briscola {
using ::CName, ::CPoints, ::CPortrait, ::CTurnIndicator;
}
