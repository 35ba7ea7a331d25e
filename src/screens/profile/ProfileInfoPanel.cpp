/*
 * Fills the profile panel with the player's chosen deck, points and rules, and with the
 * statistics. UpdateData draws everything from the settings and globals held locally. An account
 * change while the panel is visible asks the backend for the account details and redraws the
 * statistics alone from the reply.
 */
#include "screens/profile/ProfileInfoPanel.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "engine/views/Controls.h"
#include "foundation/CurrentBundleVersion.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"

using engine::Image;
using engine::Label;

void ProfileInfoPanel::UpdateData() const {
    const UserSettings& player = GlobalsManager::Settings();
    Find<Label>("version").SetText(Lang::_L("Version") + " " + CurrentBundleVersion::bundleVersion);
    Find<Label>("userId").SetText(Lang::_L("Profile_UserId") + ": " + player.ProfileId);
    SetCardType();
    SetPointsType();
    SetGameType();
    SetStatistics(player.Statistics);
}

void ProfileInfoPanel::SetCardType() const {
    const CardsType& deck = GlobalsManager::Globals().CardsType();
    // The deck is named as the deck view names it, in the player's language.
    const std::string name = deck.localizationKey.empty() ? deck.name : Lang::_L(deck.localizationKey);
    Find<Label>("cards").SetText(name + "\nFenwaldo");
    Find<Image>("iconCards").SetPicture(deck.image);
}

// These items, like those of SetGameType and the figures, are looked up as optional, whereas the
// deck's label and icon are looked up as required.
void ProfileInfoPanel::SetPointsType() const {
    const PointsType& length = GlobalsManager::Globals().PointsType();
    FindOptional<Label>("points").SetKey(length.localizationKey);
    FindOptional<Image>("iconPoints").SetPicture(length.image);
}

void ProfileInfoPanel::SetGameType() const {
    const GameType& rules = GlobalsManager::Globals().GameType();
    FindOptional<Label>("gameType").SetKey(rules.localizationKey);
    // A variant can carry several pictures, and each becomes one icon in the list.
    FindOptional("iconsGameType").Set("icons", engine::Value::List(rules.images.begin(), rules.images.end()));
}

void ProfileInfoPanel::SetStatistics(const StatisticsData& statistics) const {
    // Writes a figure with its unit right behind it: 57 with "%" reads "57%", and a figure without
    // a unit stands alone.
    const auto show = [this](std::string_view label, int figure, const char* unit = "") {
        FindOptional<Label>(label).SetText(std::to_string(figure) + unit);
    };
    show("totalGames", statistics.totalGames);
    show("gamesWon", statistics.gamesWonPercentage, "%");
    show("settebello", statistics.settebelloTakenPercentage, "%");
    show("scopeTaken", statistics.scopeTaken);
    show("scopeReceived", statistics.scopeReceived);
    show("carichi", statistics.scopeTaken); // The backend counts Briscola's carichi under that name.
    show("totalDays", statistics.totalDaysBriscola);
    show("maxScore", statistics.maxPointsBriscola);

    engine::Value::List lastGames;
    for (std::size_t match = 0; match < statistics.lastGamesStatus.size(); ++match) {
        // The list of draws may be shorter than the list of results, and a match beyond its end
        // counts as not drawn.
        const bool drawn = match < statistics.lastGamesDrawn.size() && statistics.lastGamesDrawn[match];
        // A win is tested first, so the drawn flag matters just for matches not won. Results true,
        // false, false with draws false, true give won, drawn, lost.
        lastGames.emplace_back(statistics.lastGamesStatus[match] ? "won" : drawn ? "drawn" : "lost");
    }
    Root().Set("lastGames", lastGames);
}

void ProfileInfoPanel::OnAccountStatusChange(const UserLogData& /*data*/) {
    // A panel without a view, or one not on show, makes no request.
    if (!panelView_ || panelView_->GetState() != engine::View::State::Visible)
        return;
    if (auto* backend = FindBackendComponent<BackendDataManipulator>()) {
        // The reply may come without an account, in which case the figures already shown stay.
        backend->GetAccountDetails(Guard([this](const std::shared_ptr<AccountDetailsData>& account) {
            if (account)
                SetStatistics(account->statistics);
        }));
    }
}
