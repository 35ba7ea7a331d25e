#pragma once

namespace scopa {

/// Which menu a `Menu` is.
enum class NameMenu {
    RuntimeMenu = -1, ///< Made when it is needed, and destroyed when it closes.
    TopMenu,
    MainMenu,
    SingleMenu,
    BackgroundMenu,
    ChangeProfileMenu,
    LoginMenu = 6,
    PlayNoLoginMenu,
    LoginNormalMenu,
    OptionsMenu,
    ProfileMenu,
    PopUpLoadingMenu,
    CreatePlayerMenu,
    PopUpFilterTableMenu,
    AllTablesMenu,
    RecoveryPswMenu,
    MultiSingleMenu,
    CardsMenu,
    StoreMenu,
    ProductDetailsMenu,
    PopUpCoinsMenu,
    ChatMenu,
    LastMatchesMenu,
    BlockPlayersMenu,
    PrefPlayersMenu,
    OtherGamesMenu,
    ContactUsMenu,
    InsertCodeMenu,
    EndGameMenu,
    LeaderboardsMenu,
    HelpMenu,
    TextMenu,
    LevelsMenu,
    FaqMenu,
    ChampionsMenu,
    TutorialPremiumTableMenu,
    LuckyWheelMenu,
    OptionsGameModMenu,
};

} // namespace scopa
