/*
 * Runs one hand from entry to exit. EnterScreen marks the hand as on, sets up the online or
 * single-player parts and calls PrepareTable, which starts the table controller from the match
 * summary. LeaveScreen closes popups and chat, gives the shared top bar back and calls EndTable,
 * which saves the score before taking the table down. `isGameOn_` joins the two: a second entry
 * deals nothing new and a second exit ends nothing twice.
 */
#include "screens/match/GameSingleScreen.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/layout/CardTapInput.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/online/OnlineLink.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/chat/ChatMenu.h"
#include "multiplayer/players/UserStatusDisplay.h"
#include "rewards/selector/RewardSelectorController.h"
#include "screens/match/AnimationManager_Onomatopee.h"
#include "screens/match/GameSingleDebugPanel.h"
#include "services/ads/AdsManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

namespace {

/// The table stays until the next view has covered it.
constexpr float kDestroyTableDelay = 0.25F;

} // namespace

GameSingleScreen::GameSingleScreen(TableGame game)
    : ViewBase("screens/match/GameSingleScreen.qml", {.ShowBack = true,
                                                      .ShowCoins = true,
                                                      .ShowGems = true,
                                                      .ShowBackground = true,
                                                      .FunctionButton = TopBarFunctionButton::Settings,
                                                      .CountersOpenShop = false}),
      game_(std::move(game)) {}

void GameSingleScreen::AwakeScreen() {
    Instance = this;
    tableController_ = Add<TableSingleController>(game_);
    rewardSelector_ = Add<RewardSelectorController>(Find("rewardSelector"));
    debugPanel_ = Add<GameSingleDebugPanel>(Find("debugPanel"));
    chatMenu_ = Object().CreateChild("ChatMenu").Add<ChatMenu>();
    userStatusFoe_ = Add<UserStatusDisplay>(Find("userStatusFoe"));
    Add<AnimationManager_Onomatopee>(Find("exclamations"));
}

void GameSingleScreen::OnDestroy() {
    // The time scale belongs to the engine and outlives this screen. If the screen is destroyed
    // with the leave question open, nobody else would answer it and start the clock again.
    if (leavePopup_)
        engine::Time::SetScale(1);
    // Normally LeaveScreen has cleared both flags already; this covers a screen destroyed in the
    // middle of a hand.
    if (isGameOn_)
        GlobalsManager::Settings().isUserPlaying = false;
}

void GameSingleScreen::InitTopBar() {
    ViewBase::InitTopBar();
    const auto bar = TopBar::Instance();
    bar->SetUpSettingsButton({kName, "Settings"});
    bar->SetChatButton(Guard([this] { OpenChat(); }));
    // The handler replaces plain going back only while the match itself is the current view. Guard
    // ties it to this screen, because the top bar is shared and may keep the handler longer.
    bar->SetupBack(true, Guard([this](const engine::Action& goBack, const engine::Action&) {
                       if (engine::Flow::IsAt(kName))
                           AskToLeave();
                       else
                           goBack(); // From the settings, which lie over the match.
                   }));
}

void GameSingleScreen::EnterScreenOnce() {
    tableController_->Initialize();
}

void GameSingleScreen::EnterScreen() {
    ViewBase::EnterScreen();
    // Only LeaveScreen clears the flag, so entering again during a hand neither deals nor resets
    // the chat.
    if (isGameOn_)
        return;
    // Must come before ShowChatButton below, which keeps the button hidden while no game is on.
    isGameOn_ = true;
    UserSettings& player = GlobalsManager::Settings();
    player.isUserPlaying = true;
    EventSystem::Subscribe(this, EventSystem::ESubscribeMode::Single);

    UIViewExtensions::GetViewModel<SettingsViewModel>().preset =
        HandleNetwork::SINGLE_PLAYER ? SettingsPresetType::Singleplayer : SettingsPresetType::Multiplayer;
    CSetLayoutBase::SetAnimationSpeed(player.SettingsData.animationSpeed);
    if (!HandleNetwork::SINGLE_PLAYER)
        userStatusFoe_->SetUp(false);
    // Against the computer the link stays null, and the null check then turns the "played by
    // computer" mark off. Online, the state is read afresh, since the computer may have taken the
    // seat before this hand began.
    const OnlineLink* link = HandleNetwork::SINGLE_PLAYER ? nullptr : OnlineLink::Current();
    userStatusFoe_->ShowPlayedByComputer(link && link->IsFoesSeatPlayedByComputer());
    userStatusFoe_->SetVisibility(!HandleNetwork::SINGLE_PLAYER);
    chatMenu_->ClearChat();
    ShowChatButton(player.SettingsData.chatEnabled);
    PrepareTable();
}

void GameSingleScreen::PrepareTable() {
    auto& summary = UIViewExtensions::GetViewModel<EndMatchViewModel>();
    // A match that has already been decided must not lend its scores to the next one, so the
    // summary is reset before it is read.
    if (summary.ContinueWith == EEndMatchContinueWith::WinLose)
        summary.NewGame();
    // None means a new match. With NewHand or Tiebreak, `NuovaPartita` is false and the previous
    // scores go along, so the points add up across hands.
    tableController_->StartGame({.NuovaPartita = summary.ContinueWith == EEndMatchContinueWith::None,
                                 .PreviousScorePlayer = summary.PreviousScorePlayer,
                                 .PreviousScoreFoe = summary.PreviousScoreFoe});

    // Read after StartGame, so that the panel shows the counters of this start and not of the one
    // before.
    const GameManagerStartGameParameters& started = tableController_->LastStart();
    debugPanel_->UpdateDebugInfo(started.NuovaPartita ? "new match" : "next hand", started.TotalGamePlayed,
                                 started.NumRoundsPlayed, started.ConsecutiveGame);

    if (HandleNetwork::SINGLE_PLAYER && AdsManager::Instance)
        AdsManager::Instance->ShowBanner(AdsManager::PLCM_BANNER);
}

void GameSingleScreen::LeaveScreen() {
    // The exchange both tests and clears the flag, so the clean-up runs once for each hand that
    // was started.
    if (!std::exchange(isGameOn_, false))
        return;
    GlobalsManager::Settings().isUserPlaying = false;
    // Both popups may have stopped the clock, and closing them resumes the game through the
    // controller. That has to happen before EndTable stops and disposes of it.
    CloseLeavePopup();
    closePopupWaiter();
    CloseChat();
    // WaitForFoePopup turns this shared switch off. Leaving while still waiting would otherwise
    // carry dead cards into the next match.
    CardTapInput::ENABLE_INPUT_GENERAL = true;
    ShowChatButton(false);
    DisableAlertChat();
    TopBar::Instance()->SetupBack(false);
    TopBar::Instance()->SetUpSettingsButton({"UI", "Settings"});
    // Cancels a pending reward request and the delayed start, either of which could otherwise
    // start a table after the hand has ended.
    HideSelector();
    EndTable();
    if (AdsManager::Instance)
        AdsManager::Instance->DestroyBanner();
}

void GameSingleScreen::EndTable() {
    // Taken before the controller is stopped and disposed of. The summary screen asks for it later
    // through GetLastScoreData, when the controller no longer has a running game.
    scoreData_ = tableController_->GetScoreData();
    tableController_->StopGame();
    tableController_->Dispose();
    // The lambda keeps this hand's table by value, so a new hand dealt within the quarter of a
    // second is not the one destroyed. The check covers a table that has gone in the meantime.
    Invoke("_destroyTable", kDestroyTableDelay, [table = tableController_->Table()] {
        if (table)
            table->Destroy();
    });
    if (AudioManager* audio = AudioManager::Instance())
        audio->BlockAllDelayedAudios();
}

void GameSingleScreen::GameOver(int scorePlayer, int scoreFoe) {
    tableController_->GameOver(scorePlayer, scoreFoe);
}

void GameSingleScreen::Back() {
    CLog::Log("Back single screen");
    // Goes through the top bar, and so through the handler from InitTopBar, which asks before
    // leaving.
    TopBar::Instance()->Back();
}

void GameSingleScreen::OpenChat() {
    chatMenu_->EnableChat();
    DisableAlertChat();
}

void GameSingleScreen::CloseChat() {
    if (chatMenu_->IsOpen())
        chatMenu_->DisableChat();
}

void GameSingleScreen::ShowChatButton(bool enabled) const {
    // All three must hold: chat enabled, a hand in progress and an online match. LeaveScreen
    // therefore hides the button, and a change of the setting cannot bring it up in single-player.
    TopBar::Instance()->ChatButton().SetVisible(enabled && isGameOn_ && !HandleNetwork::SINGLE_PLAYER);
}

void GameSingleScreen::EnableAlertChat(const std::string& text) {
    const engine::Label alert = TopBar::Instance()->AlertChat();
    alert.SetText(text);
    alert.SetVisible(true);
}

void GameSingleScreen::DisableAlertChat() {
    const engine::Label alert = TopBar::Instance()->AlertChat();
    alert.SetText("0");
    alert.SetVisible(false);
}

void GameSingleScreen::ChangedMultiplayerChat(bool isEnabled) {
    ShowChatButton(isEnabled);
    engine::Preferences::SetString("userChatEnabled", isEnabled ? "true" : "false");
}
