#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Everything that differs between the Briscola app and the Scopa app. No other code spells a game's name to mean
/// "the game of this app".
class Edition {
public:
    enum class Game { Briscola, Scopa };

    constexpr explicit Edition(Game game) : game_(game) {}

    /// The edition of the running app: Briscola until `SetCurrent` says otherwise.
    static Edition Current();
    static void SetCurrent(Edition edition);

    /// The edition called "briscola" or "scopa".
    static std::optional<Edition> FromName(std::string_view name);

    /// Decides which table a match builds and which hook the screens run.
    Game GetGame() const { return game_; }
    bool IsBriscola() const { return game_ == Game::Briscola; }
    bool IsScopa() const { return game_ == Game::Scopa; }

    /// "briscola": the command-line option, the data folder, picture names.
    std::string Name() const;
    /// "Briscola": what a player reads.
    std::string Title() const;
    /// "BRISCOLA": the game segment that travels with backend requests and ends some text keys.
    std::string Segment() const;

    /// Members of the account details.
    std::string TableStatsKey() const { return "tablesStats" + Segment(); }
    std::string LightWheelKey() const { return "luckyLights_" + Segment(); }
    std::string RemoveAdsKey() const { return "removeAds" + Segment(); }

    /// The experience configuration's entry for "MULTI", "BEGINNER", "INTERMEDIATE" or "EXPERT".
    std::string ExperienceCode(std::string_view kind) const;

    std::string GlobalLeaderboardId() const { return "GLDRBRD.SEGMENT." + Segment(); }
    /// `month` runs from 1 to 12.
    std::string MonthlyLeaderboardId(int level, int year, int month) const;

    bool operator==(const Edition&) const = default;

private:
    Game game_;
};
