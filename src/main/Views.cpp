/*
 * Pairs the view template of each screen with the kind of node it has in the flow. Nothing is kept
 * between calls: the lists are built afresh each time. The splash view stands apart from AppViews,
 * so a caller that wants both has to ask for both. ViewTemplates is derived from AppViews, so a
 * screen added to that one list appears in the two results, in the same order.
 */
#include "main/Views.h"

#include "app/onboarding/OnboardingScreen.h"
#include "app/onboarding/ProfileInitialisationScreen.h"
#include "app/onboarding/TermsOfServiceScreen.h"
#include "app/onboarding/TransitionScreen.h"
#include "app/splash/SplashScreen.h"
#include "briscola/BriscolaTable.h"
#include "foundation/Edition.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "rewards/bonuswheel/LuckyBonusScreen.h"
#include "rewards/chest/OpenChestScreen.h"
#include "rewards/daily/DailyPrizeScreen.h"
#include "rewards/lightwheel/PushWinScreen.h"
#include "rewards/result/NewFrameScreen.h"
#include "rewards/result/NewLevelScreen.h"
#include "rewards/result/WaitMultiplayerScreen.h"
#include "rewards/result/WinLoseScreen.h"
#include "scopa/ScopaTable.h"
#include "screens/home/HomePageScreen.h"
#include "screens/match/EndMatchScreen.h"
#include "screens/match/GameSingleScreen.h"
#include "screens/profile/CardsScreen.h"
#include "screens/profile/ChangeNicknameScreen.h"
#include "screens/profile/ChoosePhotoScreen.h"
#include "screens/profile/FrameScreen.h"
#include "screens/profile/GameStyleScreen.h"
#include "screens/profile/ProfileScreen.h"
#include "screens/settings/MenuPageScreen.h"
#include "screens/settings/SettingsAccount.h"
#include "screens/settings/SettingsLanguageScreen.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/settings/WriteUsScreen.h"
#include "screens/shop/ShopScreen.h"
#include "screens/social/AllTablesScreen.h"
#include "screens/social/ChartsScreen.h"
#include "screens/social/FriendsScreen.h"
#include "screens/social/OpponentScreens.h"

namespace {

using enum engine::FlowNode::Kind;

/// `name` is the one that the screen gives its view; further arguments go to its constructor.
template <class Screen, class... Arguments>
AppView Of(std::string name, engine::FlowNode::Kind kind = Page, Arguments... arguments) {
    // A screen with constructor arguments has to state its kind as well, even when that is Page,
    // because the arguments come after the kind in the parameter list: GameSingleScreen passes
    // Page and then its table. With no further arguments the pack is empty and the kind may be
    // left out.
    return {ViewTemplate::Of<Screen>(std::move(name), std::move(arguments)...), kind};
}

} // namespace

// Asks for the edition on each call and remembers nothing. AppViews calls it while it builds its
// list, so the match screen gets the game of the edition that is current at that moment.
TableGame EditionGame() {
    return Edition::Current().IsScopa() ? scopa::ScopaTable() : briscola::BriscolaTable();
}

// Does not go through AppViews, so asking for the splash neither reads the edition nor builds the
// other entries.
AppView SplashView() {
    return Of<SplashScreen>(SplashScreen::kName, Root);
}

// The name, not the class, tells two entries apart: PushWinScreen stands here as PushWin and as
// PushWinGold, and the last argument gives each its win type.
std::vector<AppView> AppViews() {
    // A vector copies its elements out of a braced list, so AppView, and with it ViewTemplate,
    // must stay copyable.
    return {
        // The first run
        Of<TermsOfServiceScreen>("TermsOfService", Root),
        Of<OnboardingScreen>("Onboarding", Root),
        Of<ProfileInitialisationScreen>(ProfileInitialisationScreen::kName, Root),
        Of<TransitionScreen>("Transition", Root),

        // Home and the match
        Of<HomePageScreen>("HomePage", Root),
        Of<GameSingleScreen>(GameSingleScreen::kName, Page, EditionGame()),
        Of<EndMatchScreen>("EndMatch"),

        // The result chain
        Of<WinLoseScreen>("WinLose", Step),
        Of<NewLevelScreen>("NewLevel", Step),
        Of<NewFrameScreen>("NewFrame", Step),
        Of<LuckyBonusScreen>("LuckyBonus", Step),
        Of<WaitMultiplayerScreen>("WaitMultiplayer", Step),

        // Prizes
        Of<DailyPrizeScreen>("DailyPrize", Step),
        Of<OpenChestScreen>("OpenChest", Step),
        Of<PushWinScreen>("PushWin", Step, PushWinScreen::EPushWinType::Standard),
        Of<PushWinScreen>("PushWinGold", Step, PushWinScreen::EPushWinType::Gold),

        // Online play
        Of<MultiplayerScreen>(MultiplayerScreen::kName),
        Of<FriendsScreen>(FriendsScreen::kName),
        Of<AllTablesScreen>(AllTablesScreen::kName),
        Of<ChartsScreen>(ChartsScreen::kName),
        Of<OpponentScreen>(OpponentScreen::kName, Step),
        Of<FavouriteScreen>(FavouriteScreen::kName, Step),
        Of<BlockedScreen>(BlockedScreen::kName, Step),

        // The player and the settings
        Of<ProfileScreen>("Profile"),
        Of<ChangeNicknameScreen>(ChangeNicknameScreen::kName),
        Of<ChoosePhotoScreen>("ChoosePhoto"),
        Of<FrameScreen>("Frame"),
        Of<CardsScreen>("Cards"),
        Of<GameStyleScreen>("GameStyle"),
        Of<MenuPageScreen>("MenuPage"),
        Of<SettingsScreen>("Settings"),
        Of<SettingsLanguageScreen>("SettingsLanguage"),
        Of<SettingsAccount>("SettingsAccount"),
        Of<WriteUsScreen>("WriteUs"),

        // The shop
        Of<ShopScreen>("Shop"),
    };
}

std::vector<ViewTemplate> ViewTemplates() {
    std::vector<ViewTemplate> templates;
    // The temporary list lives until the loop ends and nothing else refers to it, so its templates
    // can be moved out. The kinds are dropped; a caller that needs them has to use AppViews.
    for (AppView& entry : AppViews())
        templates.push_back(std::move(entry.view));
    return templates;
}
