/*
 * Builds what the result view shows for one match: banner, rewards, the foe's reaction or a
 * cookie, backdrop and sounds. InitializeLayout drives it from EnterScreen, hanging the created
 * parts on a fresh layout object and passing the rest to the QML as root properties. A cookie
 * holds back the ways on until its END message arrives; without one they appear at once. The order
 * matters, since the emblem and the sounds depend on what could be created before them.
 */
#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "cardtable/avatar/AnimationManager.h"
#include "cardtable/avatar/CharacterProps.h"
#include "cardtable/avatar/LipSyncAdapter.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Text.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "rewards/result/FortuneCookie.h"
#include "rewards/result/WinLoseScreen.h"
#include "ui/rewards/BannerScore.h"
#include "ui/rewards/CounterAnimator.h"
#include "ui/rewards/RewardIconController.h"
#include "ui/rewards/RewardsContainer.h"
#include "ui/views/ViewModels.h"

namespace {

using EMatchResult = WinLoseScreen::EMatchResult;

constexpr int kCoinsIcon = 2;
constexpr float kFanfareDelay = 0.5F;
constexpr float kThunderDelay = 0.9F;
constexpr float kCountDelay = 0.6F;
constexpr float kReactionSeconds = 3;

struct Verdict {
    const char* name; ///< As the QML knows it.
    const char* messageKey;
    const char* banner;
};

Verdict VerdictOf(EMatchResult result) {
    if (result == EMatchResult::PlayerWins)
        return {"win", "Message_Win_Simple", "kit/ribbon"};
    if (result == EMatchResult::PlayerLose)
        return {"loss", "Message_Lose_Simple", "result/ribbon_loss"};
    // A tie borrows the ribbon of a loss and differs from it in name and message.
    return {"tie", "Message_Tie_Simple", "result/ribbon_loss"};
}

/// A game that the server counts as won at no more points than the other's was won by the other's leaving, also where
/// the news of it never reached this app: its count of that moment says nothing of the game.
bool ShowsFoeLeft(const WinLoseViewModel& model) {
    // With Counted at Win, 5 to 11 reads as the foe having left, and so does 7 to 7; 11 to 5 does
    // so only with FoeLeft set.
    return model.Counted == GameResult::Win && (model.FoeLeft || model.ScorePlayer <= model.ScoreFoe);
}

std::string TableCode(const WinLoseViewModel& model) {
    return ConfigTables::PREMIUM_ROOT_KEY + std::to_string(model.PremiumType);
}

// The table data can be null, and for a table that is not premium it is not looked up at all.
bool HasExtraReward(const WinLoseViewModel& model) {
    const auto table = model.IsPremium ? ConfigTables::GetTableData(TableCode(model)) : nullptr;
    return table && !table->rewardExtra.empty();
}

// A premium table without a picture for its room falls back to the felt of the free ones.
std::string BackdropOf(bool isPremium, int premiumType) {
    const std::string room = std::string("backdrops/") + ConfigTables::PREMIUM_ROOT_KEY + std::to_string(premiumType);
    return isPremium && engine::Picture::Exists(room) ? room : "kit/felt";
}

std::string BackdropOf(const WinLoseViewModel& model) {
    return BackdropOf(model.IsPremium, model.PremiumType);
}

} // namespace

// Backdrop and ribbon come from the same helpers that the layout uses, so the art decoded ahead is
// the art shown. A win names five pictures, a loss or a tie three.
std::vector<std::string> WinLoseScreen::OpeningArt(EMatchResult result, bool isPremium, int premiumType) {
    const Verdict verdict = VerdictOf(result);
    std::vector<std::string> art{BackdropOf(isPremium, premiumType), verdict.banner,
                                 std::string("result/") + verdict.name};
    if (result == EMatchResult::PlayerWins)
        art.insert(art.end(), {"fx/rays", "fx/glow"});
    return art;
}

void WinLoseScreen::InitializeLayout(EMatchResult result) {
    // LeaveScreen destroys this object, so whatever is created for one match belongs under it.
    layout_ = Object().CreateChild("Layout");
    const bool isSpecial = HasExtraReward(Model());
    CLog::Log("Game", fmt::format("Set {}layout for {} table", isSpecial ? "special " : "",
                                  Model().IsPremium ? "premium" : "standard"));

    CreateBanner(result);
    // Negative experience marks a result that was not saved; 0 is a saved result that brought no
    // experience.
    const bool isSaved = Model().ExperienceGained >= 0;
    // A tie shows no rewards even when it was saved.
    if (result != EMatchResult::Tie && isSaved)
        CreateRewards();
    SetupSocialShareButton(SocialShareType::GameWin, "");
    const bool hasFoe = CreateFoe(result);
    // The tests run from left to right, so a cookie is created only after a win at a table with an
    // extra reward.
    const bool hasSpecialObject = isSpecial && result == EMatchResult::PlayerWins && CreateSpecialObject();

    Root().Set("backdrop", BackdropOf(Model()));
    // The emblem fills the place when neither foe nor cookie was created. The two never appear
    // together: CreateFoe declines a win at the cookie's table, the one case that makes a cookie.
    Root().Set("showsEmblem", !hasFoe && !hasSpecialObject);
    // A cookie may have hidden the banner, the rewards or the win objects in an earlier match, so
    // each entry turns all three on again.
    Root().Set("showsBanner", true);
    Root().Set("showsRewards", true);
    Root().Set("showsWinObjects", true);
    Root().Set("unsaved", !isSaved);
    // When both flags are set, SavedBefore decides the text.
    Root().Set("unsavedKey", Model().SavedBefore   ? "Result_SavedBefore"
                             : Model().SavePending ? "Result_SavePending"
                                                   : "Result_NoRewards");
    Root().Set("result", VerdictOf(result).name);
    // With a cookie this hides the ways on, and OnSpecialObjectMessage shows them later, so the
    // cookie has to send END.
    ShowWaysOn(!hasSpecialObject);
    PlayResultSounds(result, hasSpecialObject);
}

void WinLoseScreen::CreateBanner(EMatchResult result) {
    auto& banner = ItemComponent::Create<BannerScore>(*layout_, Find("bannerPlace"));
    banner.SetBanner(engine::Picture::Load(VerdictOf(result).banner));
    banner.SetMessage(Lang::_L(VerdictOf(result).messageKey));
    banner.SetScore(ShowsFoeLeft(Model()) ? Lang::_L("Result_FoeLeft")
                                          : fmt::format("{}  -  {}", Model().ScorePlayer, Model().ScoreFoe));
}

// The experience row is there even for 0, with its icon hidden, while a coin row needs a positive
// amount: 20 experience and 0 coins leave one row in rewards_. OnExtraRewardSaved later shows the
// multiplier on these rows.
void WinLoseScreen::CreateRewards() {
    const int experience = Model().ExperienceGained;
    auto& panel = ItemComponent::Create<RewardsContainer>(*layout_, Find("rewardsPlace"));
    panel.ExperienceGained().SetText(RewardItem::ExperienceText(experience));
    panel.IconExperience().SetVisible(experience > 0);
    panel.ExperienceRow().SetType("xp", experience);
    panel.AvatarDisplay().UpdateValues();
    rewards_ = {panel.ExperienceRow()};

    const int coins = Model().CurrencyGained;
    if (coins <= 0)
        return;
    const RewardIconController::Data look = RewardIconController::BuiltIn().GetData("coins", coins, kCoinsIcon);
    auto& row = ItemComponent::Create<RewardItem>(*layout_, panel.Container());
    row.Setup(look.icon, "0", look.textColor, "coins", coins);
    rewards_.emplace_back(row);

    auto& counter = *row.Object().Get<CounterAnimator>();
    // The row was set up with the text 0, so the counter starts there and runs to the gained coins
    // after kCountDelay.
    counter.Setup(0, coins);
    counter.StartAnimationCoinsCounter(kCountDelay);
}

// Returns whether a foe was created. Free tables have none, and a win at the cookie's table leaves
// the scene to the cookie.
bool WinLoseScreen::CreateFoe(EMatchResult result) {
    const bool won = result == EMatchResult::PlayerWins;
    if (!Model().IsPremium || (won && Model().PremiumType == FortuneCookie::kPremiumTable))
        return false;
    AnimationManager* foe = AnimationManager::CreateInView(*layout_, Find("containerFoe"), TableCode(Model()));
    if (!foe)
        return false;
    foe->SetBackground(EAMBackgrounds::Endgame);
    foe->Speech().HideMuteButton();
    foe->Speech().HideMuteGlass();
    // The foe's mood is the reverse of the player's result, so a win plays Defeated; a tie leaves
    // the foe without a reaction.
    if (result != EMatchResult::Tie)
        foe->DoAnimation(won ? Animations::Defeated : Animations::Victory,
                         GlobalsManager::Settings().SettingsData.sfxEnabled, kReactionSeconds,
                         AnimationManager::VOLUME);
    return true;
}

// Needs both the cookie's table and a cookie in the model. On false the caller shows the ways on
// at once, as no END message will come.
bool WinLoseScreen::CreateSpecialObject() {
    if (Model().PremiumType != FortuneCookie::kPremiumTable || !Model().Cookie)
        return false;
    auto& cookie = ItemComponent::Create<FortuneCookie>(*layout_, Find("specialObjectPlace"), *this);
    // The message is put in capitals first, because OnSpecialObjectMessage compares it with names
    // in capitals.
    cookie.Object().Get<CharacterSpecialObject>()->Initialize(
        Guard([this](const std::string& message) { OnSpecialObjectMessage(engine::Text::Upper(message)); }));
    return true;
}

// The hiding messages clear flags that the next InitializeLayout sets again. An unknown message
// has no effect.
void WinLoseScreen::OnSpecialObjectMessage(const std::string& message) {
    if (message == "HIDEBANNER") {
        CLog::Log("Game", "Special character object requires to hide the banner.");
        Root().Set("showsBanner", false);
    } else if (message == "HIDEREWARDS") {
        CLog::Log("Game", "Special character object requires to hide the rewards.");
        Root().Set("showsRewards", false);
    } else if (message == "HIDEGENERICWINOBJECTS") {
        Root().Set("showsWinObjects", false);
    } else if (message == "END") {
        CLog::Log("Game", "Special character object ended its interaction with the player.");
        ShowWaysOn(true);
    }
}

// A tie takes the branch of a loss, thunder included. The thunder's delay of 0.9 is longer than
// the fanfare's 0.5, so it strikes after the fanfare has begun.
void WinLoseScreen::PlayResultSounds(EMatchResult result, bool hasSpecialObject) {
    if (result != EMatchResult::PlayerWins) {
        AudioManager::Play(AudioManagerHelper::LoseStart);
        AudioManager::Play(AudioManagerHelper::LoseFanfara, kFanfareDelay);
        layout_->Invoke(kThunderDelay, [this] {
            Find<engine::Animator>("thunder").Trigger("strike");
            AudioManager::Play(AudioManagerHelper::LoseThunder);
        });
        return;
    }
    // WinCoriandoli is not played here when a cookie was created; the other two win sounds are
    // played either way.
    if (!hasSpecialObject)
        AudioManager::Play(AudioManagerHelper::WinCoriandoli);
    AudioManager::Play(AudioManagerHelper::WinStart);
    AudioManager::Play(AudioManagerHelper::WinFanfara, kFanfareDelay);
}
