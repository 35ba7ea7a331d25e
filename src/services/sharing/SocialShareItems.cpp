/*
 * Fills the shareable pictures from the current view models and player settings, and returns the
 * text that goes with each. The game result is the most involved: it depends on whether the match
 * was online and on which table was played. The views are reused between shares, so a value that
 * is not set again stays from the last time.
 */
#include "services/sharing/SocialShareItems.h"

#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/SharedGlobals.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "ui/views/ViewModels.h"

#include <fmt/format.h>

#include <array>

using Lang::_L;

namespace {

// The pictures that stand for one table; an entry's position is the table's index.
struct Scenery {
    const char* background;
    const char* character;
};

/// By table index. The characters are shown as the player has left them: beaten.
constexpr std::array<Scenery, 4> kSceneries{{{"backdrops/osteria", "characters/free/portrait"},
                                             {"backdrops/premium1", "characters/premium1/sad"},
                                             {"backdrops/premium2", "characters/premium2/sad"},
                                             {"backdrops/premium3", "characters/premium3/sad"}}};

const WinLoseViewModel& Result() {
    return UIViewExtensions::GetViewModel<WinLoseViewModel>();
}

/// The number of the current premium table; 0 for any other.
std::size_t TableIndex() {
    // Starts at 1 because entry 0 is the free table, which is also the fallback. A table type of
    // "premium2" gives 2. A new premium table needs its entry in kSceneries to be found here.
    for (std::size_t index = 1; index < kSceneries.size(); ++index)
        if (Shared::CGlobals::TYPE_TABLE_SINGLE == fmt::format("premium{}", index))
            return index;
    return 0;
}

} // namespace

std::optional<std::string> SocialShareGameWin::Init() const {
    const std::string segment = Edition::Current().Segment();
    // The player's score stands first: 3 against 1 reads "3 - 1".
    Label("score").SetText(fmt::format("{} - {}", Result().ScorePlayer, Result().ScoreFoe));
    // Online the opponent was a player, not a table's host, and no table of ours was played at.
    if (!HandleNetwork::SINGLE_PLAYER) {
        Label("message").SetKey("Message_SocialShare_GameWin_Free");
        Label("footer").SetText(segment + " " + _L("MULTIPLAYER"));
        Root().Set("background", kSceneries.front().background);
        // Emptied on purpose, or the host of an earlier single-player share would still show.
        Root().Set("character", "");
        return _L("Message_SocialShare_Text_GameWin_Online_" + segment);
    }
    const std::size_t index = TableIndex();
    const bool isFree = index == 0;
    // Index 2 gives the key NAME_TABLE_PREMIUM_2, while index 0 has a key of its own.
    const std::string tableName = _L(isFree ? "NAME_TABLE_FREE" : fmt::format("NAME_TABLE_PREMIUM_{}", index));

    Label("message").SetKey(isFree ? "Message_SocialShare_GameWin_Free" : "Message_SocialShare_GameWin");
    // Only the free table's footer has the edition's segment in front.
    Label("footer").SetText(isFree ? segment + " " + tableName : tableName);
    Root().Set("background", kSceneries.at(index).background);
    Root().Set("character", kSceneries.at(index).character);
    // Free tables have one text for each segment, premium tables share one. The table's name is
    // passed along for the placeholder.
    return _L(isFree ? "Message_SocialShare_Text_GameWin_Free_" + segment : "Message_SocialShare_Text_GameWin",
              {"[%tableName]", tableName});
}

std::optional<std::string> SocialShareNewLevel::Init() const {
    Label("newLevel").SetText(std::to_string(GlobalsManager::Settings().UserLevel));
    return _L("Message_LevelUp");
}

std::optional<std::string> SocialShareNewFrame::Init() const {
    const UserGlobals& choices = GlobalsManager::Globals();
    // From the menu, the frame that the player earned last.
    const auto newFrame = Result().NewFrame.empty() ? choices.LatestEarnedFrame() : choices.GetFrame(Result().NewFrame);
    const engine::Item portrait = Root().Find("portrait");
    portrait.Set("avatar", choices.ProfilePicture());
    // If no new frame is found, the portrait wears the frame from the player's profile.
    portrait.Set("frame", newFrame ? newFrame->image : choices.ProfileFrame());
    return _L("Message_NewFrame");
}

std::optional<std::string> SocialShareFortuneCookie::Init() const {
    const std::string language = GlobalsManager::Settings().SettingsData.languagePrefix();
    // Without a cookie, or without a text in the player's language, the label is left untouched.
    if (const auto& cookie = Result().Cookie; cookie && cookie->ContainsKey(language))
        Label("cookieMessage").SetText(cookie->GetString(language));
    return std::nullopt;
}
