/*
 * Shows the points of the hand just played and offers the one button that fits what comes next. On
 * entry the screen asks over the event system for the last score, fills its rows from it, copies
 * totals and table type into the view model of the result screen, and dresses the opponent and
 * backdrop for the table. Which button appears depends on `ContinueWith` in the EndMatchViewModel
 * shared with the match screen. The rows must have been created by AwakeScreen before an entry can
 * fill them.
 */
#include "screens/match/EndMatchScreen.h"

#include "app/accounts/FacebookHandler.h"
#include "cardrules/score/ScoreData.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/ResultAhead.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/system/Input.h"
#include "engine/views/Flow.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "screens/match/IScoreDataRequests.h"
#include "ui/player/AvatarFrameUI.h"
#include "ui/views/ViewModels.h"

namespace {

constexpr const char* kName = "EndMatch";

// Each name plus "Row" is the item that AwakeScreen looks up, and the bare name is the key in
// `rows_`. FillRows reads with at(), which throws for a key that is not listed here.
constexpr std::array kRows{"scope",  "cards",   "denari", "settebello", "primiera",
                           "napola", "rebello", "hand",   "past",       "total"};

// ShowNextStep shows the button whose step equals the summary's `ContinueWith` and hides the
// others, so NewHand leaves just "nextHand" visible. A step without an entry, such as None, leaves
// no button at all.
constexpr std::array<std::pair<EEndMatchContinueWith, const char*>, 3> kButtons{{
    {EEndMatchContinueWith::WinLose, "continue"},
    {EEndMatchContinueWith::Tiebreak, "tiebreak"},
    {EEndMatchContinueWith::NewHand, "nextHand"},
}};

// A total that differs from the hand's own points must include earlier hands: 4 in this hand and
// 11 in total gives true, 4 and 4 for both sides gives false. A single-player match with a points
// type other than "SHORT" counts as several hands from its first one, when the numbers are still
// equal.
bool SpansSeveralHands(const ScoreData& score) {
    return score.puntiManoPlayer != score.puntiTotPlayer || score.puntiManoFoe != score.puntiTotFoe ||
           (HandleNetwork::SINGLE_PLAYER && GlobalsManager::Globals().GetPointsType() != "SHORT");
}

void PrepareResult(const ScoreData& score, ConfigTables::TableType table) {
    auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    // An online match shows the points that the server counted.
    if (!result.Counted) {
        result.ScorePlayer = score.puntiTotPlayer;
        result.ScoreFoe = score.puntiTotFoe;
    }
    // Set for a counted result too, because only the points come from the server.
    result.TypeGame = score.typeGame;
    result.IsPremium = table.isPremium;
    result.PremiumType = table.premiumType;
}

} // namespace

EndMatchScreen::EndMatchScreen() : ViewBase("screens/match/EndMatchScreen.qml", {.ShowBackground = false}) {}

void EndMatchScreen::AwakeScreen() {
    // The copy into a std::string is needed: the array holds plain C strings, which cannot be
    // joined with + or used to build the item name.
    for (const std::string name : kRows)
        rows_[name] = Add<RowPoints>(Find(name + "Row"));
    playerAvatar_ = Add<AvatarFrameUI>(Find("playerAvatar"));
    OnClick("continue", DoContinue);
    engine::Input::OnBackKey(*this, engine::Layer::Views, [this] { return TakeBackKey(); });
}

void EndMatchScreen::EnterScreen() {
    ViewBase::EnterScreen();
    std::shared_ptr<ScoreData> score;
    // The score comes back through the shared pointer passed by reference. GameSingleScreen
    // answers with what it saved when its table was taken down; if nobody fills the pointer, the
    // screen stays as it was.
    EventSystem::Raise(&IScoreDataRequests::GetLastScoreData, score);
    if (!score)
        return;

    const ConfigTables::TableType table = ConfigTables::GetCurrentTableType();
    FillRows(*score);
    PrepareResult(*score, table);
    playerAvatar_->UpdateUI();
    // Equal totals count as the player not leading, so a premium opponent looks happy on a tie.
    showFoe(table, score->puntiTotPlayer > score->puntiTotFoe);
    setupBackground(table);
    ShowNextStep();
    // The player reads the summary before going on to the result.
    if (UIViewExtensions::GetViewModel<EndMatchViewModel>().ContinueWith == EEndMatchContinueWith::WinLose)
        EventSystem::Raise(&IResultAhead::OnResultAhead,
                           score->puntiTotPlayer > score->puntiTotFoe ? GameResult::Win : GameResult::Lost);
}

// Both scores deduce the same `Score`, so a call with two different types does not compile.
template <class Score>
void EndMatchScreen::FillRow(const std::string& name, Score player, Score foe) {
    rows_.at(name)->Init(player, foe, RowPoints::Behaviour::Default, RowPoints::BothBehaviour::BothWinningInactive);
}

void EndMatchScreen::FillRows(const ScoreData& score) {
    // Every scopa is worth a point, so both sides can earn here in the same hand. Points such as
    // cards or denari go to one side at most, which is why the other rows use FillRow's settings.
    rows_.at("scope")->Init(score.scopePlayer, score.scopeFoe, RowPoints::Behaviour::GreatherThanZeroActive,
                            RowPoints::BothBehaviour::BothWinningActive);
    FillRow("cards", score.cardsPlayer, score.cardsFoe);
    FillRow("denari", score.denariPlayer, score.denariFoe);
    FillRow("settebello", score.settebelloPlayer, score.settebelloFoe);
    FillRow("primiera", score.primieraPlayer, score.primieraFoe);
    FillRow("napola", score.puntiNapolaPlayer, score.puntiNapolaFoe);
    FillRow("rebello", score.rebelloPlayer, score.rebelloFoe);
    FillRow("hand", score.puntiManoPlayer, score.puntiManoFoe);
    FillRow("past", score.puntiPrecPlayer, score.puntiPrecFoe);
    FillRow("total", score.puntiTotPlayer, score.puntiTotFoe);

    Root().Set("hasNapola", scopa::HasNapola(score.typeGame));
    Root().Set("hasRebello", scopa::HasRebello(score.typeGame));
    Root().Set("hasSeveralHands", SpansSeveralHands(score));
}

void EndMatchScreen::showFoe(ConfigTables::TableType table, bool playerLeads) const {
    const bool online = !HandleNetwork::SINGLE_PLAYER;
    const auto portrait = Find<engine::Image>("foePortrait");
    portrait.SetVisible(!online);
    Find("foeAvatarGroup").SetVisible(online);
    Find<engine::Label>("foeName").SetText(online ? CGlobalsScopa::FOEDISPLAYNAME : Lang::_L("Opponent"));

    if (online) {
        FacebookHandler::SetFacebookSprite(Find<engine::Image>("foeAvatar"), CGlobalsScopa::FOEFBID,
                                           CGlobalsScopa::AVATAR_FOE_NAME);
        // Without a known frame the picture already in the item stays.
        if (const auto frame = GlobalsManager::Globals().GetFrame(CGlobalsScopa::FRAME_FOE_NAME))
            Find<engine::Image>("foeFrame").SetPicture(frame->image);
    } else if (table.isPremium) {
        // The face mirrors the player's result: with premium type 3 and the player ahead, the art
        // is "characters/premium3/sad".
        portrait.SetArt("characters/premium" + std::to_string(table.premiumType) + (playerLeads ? "/sad" : "/happy"));
    } else {
        portrait.SetArt("characters/free/portrait");
    }
}

void EndMatchScreen::setupBackground(ConfigTables::TableType table) const {
    Root().Set("backdrop", table.isPremium ? "backdrops/premium" + std::to_string(table.premiumType) : "kit/felt");
}

void EndMatchScreen::ShowNextStep() {
    auto& summary = UIViewExtensions::GetViewModel<EndMatchViewModel>();
    for (const auto& [step, button] : kButtons)
        Find(button).SetVisible(summary.ContinueWith == step);
    if (summary.ContinueWith == EEndMatchContinueWith::WinLose)
        summary.NewGame();
}

// Static, so that AwakeScreen can hand it to the button without binding an object.
void EndMatchScreen::DoContinue() {
    engine::Flow::Send("Test", "WinLose");
}

/// Going back to a table whose match is over would deal a new one without its stake, so the key goes on instead.
bool EndMatchScreen::TakeBackKey() const {
    // False leaves the key unhandled here while another view is the current one.
    if (!engine::Flow::IsAt(kName))
        return false;
    for (const auto& [step, name] : kButtons)
        if (const engine::Item button = Find(name); button.IsVisible())
            button.Call("click");
    // The key counts as taken even if no button was visible, so it cannot fall through and go back
    // to the table.
    return true;
}
