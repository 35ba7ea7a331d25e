#include "rewards/result/WinLoseScreen.h"

#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Routine.h"
#include "engine/io/Picture.h"
#include "engine/system/Input.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/DebugEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "rewards/result/WaitMultiplayerScreen.h"
#include "services/analytics/AnalyticsTable.h"
#include "ui/currency/TopBarFake.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

namespace {

/// The pictures that the result names as it opens are decoded side by side, each on a thread of its own, instead of
/// one after another while its first frame is prepared, and so is the art that it shows first, unless the match's end
/// has had it decoded already. That frame has been drawn two ends of frame later.
engine::Routine DecodeOpeningArtAhead(std::vector<std::string> art) {
    // Also when the view is left sooner and the routine ends with it.
    struct DecodingAhead {
        DecodingAhead() { engine::Picture::SetDecodingAhead(true); }
        DecodingAhead(const DecodingAhead&) = delete;
        DecodingAhead& operator=(const DecodingAhead&) = delete;
        ~DecodingAhead() { engine::Picture::SetDecodingAhead(false); }
    };
    const DecodingAhead during;
    for (const std::string& name : art)
        engine::Picture::DecodeSoon(engine::Picture::Load(name));
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
}

WinLoseScreen::EMatchResult VerdictOf(GameResult result) {
    using enum WinLoseScreen::EMatchResult;
    return result == GameResult::Win ? PlayerWins : result == GameResult::Lost ? PlayerLose : Tie;
}

void ForceNewFrame(WinLoseViewModel& model) {
    const FramesTypeTable& frames = GlobalsManager::Globals().GetFrames();
    if (model.NewFrame.empty() && !frames.GetEnum().empty() &&
        std::exchange(GlobalsManager::Debug().forceNewFrame, false))
        model.NewFrame = frames.GetRandomItem()->serverName;
}

/// Shows the share button, whatever the result, when a developer asks for it.
class ShareButtonForcer : public SubscribedComponent, public IDebugShareButtonRequest {
public:
    explicit ShareButtonForcer(engine::Item button) : button_(std::move(button)) {}

    void ForceShareButton() override { button_.SetVisible(true); }

private:
    engine::Item button_;
};

} // namespace

WinLoseScreen::WinLoseScreen(ResultChain::Simulation simulation)
    : Subscribed("rewards/result/WinLoseScreen.qml",
                 TopBarItemsVisibility{.FunctionButton = TopBarFunctionButton::Close}),
      simulation_(std::move(simulation)) {}

ResultChain::Simulation WinLoseScreen::Simulation() {
    const auto* screen = UIViewExtensions::GetView<WinLoseScreen>();
    return screen ? screen->simulation_ : ResultChain::Simulation();
}

WinLoseViewModel& WinLoseScreen::Model() {
    return UIViewExtensions::GetViewModel<WinLoseViewModel>();
}

WinLoseScreen::EMatchResult WinLoseScreen::MatchResult() {
    if (const std::optional<GameResult> counted = Model().Counted)
        return *counted == GameResult::Win   ? EMatchResult::PlayerWins
               : *counted == GameResult::Tie ? EMatchResult::Tie
                                             : EMatchResult::PlayerLose;
    if (Model().ScorePlayer == Model().ScoreFoe)
        return EMatchResult::Tie;
    return Model().ScorePlayer > Model().ScoreFoe ? EMatchResult::PlayerWins : EMatchResult::PlayerLose;
}

void WinLoseScreen::PrepareToSimulateLuckyWheel() {
    if (!Simulation().simulateLuckyWheel)
        return;
    Model().NewPlayerLevel = 99;
    Model().PrizeWheelData = {1000000, 25000, 200000, 50000, 500000, 90000, 300000, 75000};
    Model().WheelPrizeIndex = 1;
    Model().Prize = 13;
}

void WinLoseScreen::SetupSocialShareButton(SocialShareType type, std::string message) {
    socialShareEvent_->socialShareType = type;
    socialShareEvent_->shareUrl = std::move(message);
}

void WinLoseScreen::AwakeScreen() {
    topBar_ = Add<TopBarFake>(Find("topBar"), Find("rewardsPlace"));
    socialShareEvent_ = Add<SocialShareEventComponent>(Find("share"), SocialShareType::GameWin);
    Add<ShareButtonForcer>(Find("share"));
    OnClick("multiplier", [this] { OnWatchAds(); });
    OnClick("closeHint", [] { TopBar::Instance()->PressCloseButton(); });
}

void WinLoseScreen::EnterScreen() {
    ViewBase::EnterScreen();
    WaitMultiplayerScreen::EndAtHome(false);
    const EMatchResult result = MatchResult();
    StartRoutine(DecodeOpeningArtAhead(OpeningArt(result, Model().IsPremium, Model().PremiumType)));
    ForceNewFrame(Model());
    PrepareToSimulateLuckyWheel();
    UpdateMultiplierStatus(result == EMatchResult::PlayerWins);
    InitializeLayout(result);
    topBar_->SetupData(true);
    // Before the top bar's close button, which leads on to the next deal.
    engine::Input::OnBackKey(*this, engine::Layer::Bar, [this] { return GoHomeByBackKey(); });
    if (const auto bar = TopBar::Instance())
        bar->ShowEscapeOnClose(false);
}

void WinLoseScreen::OnResultAhead(GameResult result) {
    // The largest of them, the felt behind the result, takes longer to decode than a frame lasts.
    const ConfigTables::TableType table = ConfigTables::GetCurrentTableType();
    for (const std::string& name : OpeningArt(VerdictOf(result), table.isPremium, table.premiumType))
        engine::Picture::DecodeSoon(engine::Picture::Load(name));
}

/// The back key leaves for the home page, through whatever the match has still earned.
bool WinLoseScreen::GoHomeByBackKey() {
    if (!IsOpen())
        return false;
    const auto bar = TopBar::Instance();
    const bool lost = Find("continue").IsVisible();
    if (!bar || bar->IsLoaderShown() || !(lost || Find("closeHint").IsVisible()))
        return true;
    WaitMultiplayerScreen::EndAtHome(true);
    if (lost)
        Find<engine::Button>("continue").Call("click");
    else
        bar->PressCloseButton();
    return true;
}

/// After a win, the way on is the top bar's close button alone.
void WinLoseScreen::ShowWaysOn(bool shown) {
    const bool won = MatchResult() == EMatchResult::PlayerWins;
    Find("continue").SetVisible(shown && !won);
    Find("closeHint").SetVisible(shown && won);
    Find("share").SetVisible(shown && won);
    if (!shown)
        return TopBarInitialiser()->Setup({});
    InitTopBar();
    ChooseGotoAfterEndMatch();
}

void WinLoseScreen::ChooseGotoAfterEndMatch() {
    const engine::Route next = ResultChain::AfterResult(Model(), simulation_);
    TopBar::Instance()->SetupCloseButton(next);
    Find<engine::Button>("continue").SetRoute(next);
    ResultChain::ContinueAfterShare(next);
}

void WinLoseScreen::LeaveScreen() {
    engine::Input::StopBackKey(*this);
    ReportGameOver();
    hasMultipliedRewards_ = false;
    rewards_.clear();
    if (layout_)
        layout_->Destroy();
    Root().Set("result", "");
    if (const auto bar = TopBar::Instance()) {
        bar->SetupCloseButton(std::nullopt);
        bar->ShowEscapeOnClose(true);
    }
}

void WinLoseScreen::ReportGameOver() const {
    const UserSettings& player = GlobalsManager::Settings();
    const int coins = std::max(0, Model().CurrencyGained) + (hasMultipliedRewards_ ? extraCurrency_ : 0);
    const int experience = std::max(0, Model().ExperienceGained) + (hasMultipliedRewards_ ? extraExp_ : 0);
    EventSystem::Raise(&IAnalyticsCallbacks::OnPlayEnd, AnalyticsTableName(), player.lastTableGuid, coins,
                       player.Currency1(), MatchResult() == EMatchResult::PlayerWins ? "win" : "lose", experience,
                       player.UserExperience, 0, 0, player.Currency2());
}
