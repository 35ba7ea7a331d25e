/*
 * Holds what a match does at the table whichever the game: starting and clearing it, gating input,
 * showing reactions and dealing with the online opponent. `StartGame` prepares the table and the
 * opponent's seat once, then hands over to `InitGame`; `RestartGame` or `Dispose` must run before
 * it can start again. Single player and online share these paths, and `Link` being null in single
 * player switches the network steps off.
 */
#include "cardtable/match/TableMatch.h"

#include "cardrules/online/OnlineRules.h"
#include "cardtable/avatar/AnimationManager.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/layout/CardTapInput.h"
#include "cardtable/match/MatchHost.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/online/OnlineLink.h"
#include "cardtable/online/Seats.h"
#include "cardtable/players/CPlayer.h"
#include "cardtable/tables/ConfigTables.h"
#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Time.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/util/Helpers.h"

namespace {

constexpr float kReactionSeconds = 1.4F;

} // namespace

void TableMatch::StartGame(bool singlePlayer, int networkId,
                           const std::optional<GameManagerStartGameParameters>& parameters) {
    CLog::Log("Game", fmt::format("Start game: {}, {}", singlePlayer ? "True" : "False", networkId));
    // A repeated call changes nothing until `RestartGame` has cleared the flag.
    if (gameInitialized_)
        return;
    WarmupTable(singlePlayer, networkId);
    CardTapInput::ENABLE_INPUT_GENERAL = true;
    PrepareOpponentsSeat();
    gameInitialized_ = true;
    InitGame(parameters);
}

void TableMatch::PrepareOpponentsSeat() {
    if (!HandleNetwork::SINGLE_PLAYER)
        Shared::CGlobals::TYPE_TABLE_SINGLE = ConfigTables::FREE_KEY;
    if (Link() && Link()->IsWaitingForFoe() && MatchHost::Current())
        MatchHost::Current()->WaitForFoePopup(true);
    // `RestartGame` leaves the character in place, so a later start finds `animAvatar_` set and
    // does not create a second one. Only `Dispose` removes it.
    if (!Shared::CGlobals::IsFreeTable() && containerAvatar && !animAvatar_)
        animAvatar_ = AnimationManager::CreateOnTable(*containerAvatar, Shared::CGlobals::TYPE_TABLE_SINGLE);
}

void TableMatch::CreateTable() {
    using enum CSetLayoutBase::ETableType;
    layout_.CreateTable(CSetLayoutBase::ScreenOrientation(), HandleNetwork::SINGLE_PLAYER ? SinglePlayer : MultiPlayer);
    layout_.ShowTurnIndicator(false);
}

void TableMatch::SetBotData(const std::string& levelName) {
    if (const auto& portrait = layout_.portraits[ARRAY_POS_FOE])
        portrait->SetImage(engine::Picture::Load("characters/free/portrait"));
    if (const auto& name = layout_.names[ARRAY_POS_FOE])
        name->SetName(levelName);
}

// Single player with a host leaves the deal to the reward selector, which leads to
// `CompleteInitGame` later. Online, or without a host, the deal follows at once.
void TableMatch::AwaitRewardSelector() {
    if (HandleNetwork::SINGLE_PLAYER && MatchHost::Current())
        MatchHost::Current()->setupRewardSelector();
    else
        CompleteInitGame();
}

void TableMatch::RestartGame() {
    // Play is halted before the table is cleared.
    HaltPlay();
    gameInitialized_ = false;
    gameStarted = false;
    layout_.ClearTable();
}

void TableMatch::Dispose() {
    RestartGame();
    if (containerAvatar)
        Helpers::DestroyImmediateAllChildren(*containerAvatar);
    // The character lived under the container just emptied, so the pointer is dropped;
    // `ShowReaction` then returns false and the next start may create a new character.
    animAvatar_ = nullptr;
}

void TableMatch::PauseGame() {
    LockInput();
    // Input is locked separately, since a time scale of 0 only stops what runs on scaled time.
    engine::Time::SetScale(0);
}

void TableMatch::ResumeGame() {
    UnlockInput();
    engine::Time::SetScale(1);
}

void TableMatch::LockInput() {
    inputCard_.SetEnabled(false);
}

void TableMatch::UnlockInput() {
    inputCard_.SetEnabled(true);
}

/// Online, the user throws nothing while the other's computer plays their seat: the server would not count it.
void TableMatch::SetEnableCardsUserInteractive(bool interactive) {
    const OnlineLink* link = Link();
    // This can only turn a request to enable into a refusal; a request to disable passes
    // unchanged. The cards and the lighting of the hand then get the same value.
    interactive = interactive && !(link && link->IsOwnSeatPlayedByComputer());
    GameManager::SetEnableCardsUserInteractive(interactive);
    layout_.LightHand(interactive);
}

bool TableMatch::AcceptsTap() const {
    const CardList& hand = layout_.cardsUser;
    // The first card stands for the whole hand, because `SetEnableCardsUserInteractive` gives
    // every card the same setting. The `empty` test must come before `front`.
    return Owes(Side::Player) && inputCard_.AcceptsThrow() && !hand.empty() && hand.front()->interactive();
}

void TableMatch::CallDelayAIAction() {
    CLog::Log("Game", fmt::format("CallDelayAIAction gi: {}", gameStarted ? "True" : "False"));
    AIAction();
}

bool TableMatch::ShowReaction(Animations reaction) {
    if (!animAvatar_)
        return false;
    animAvatar_->DoAnimation(reaction, CGlobals::SOUNDS_ON, kReactionSeconds, 1);
    return true;
}

int TableMatch::AnnounceSeed() {
    if (HandleNetwork::SINGLE_PLAYER) {
        CLog::Log("Game", "---------- Apply SinglePlayer Deck --------------");
        return 0;
    }
    const int seed = HandleNetwork::SEED_MULTIPLAYER;
    CLog::Log("Game", fmt::format("---------- Apply multiplayer seed {}  --------------", seed));
    return seed;
}

Side TableMatch::DealtFirst() {
    // Online, the id served first is the same on both devices, and `IS_SERVER` turns it into this
    // device's own view of the sides.
    return HandleNetwork::SINGLE_PLAYER ? Side::Player : online::SideOf(online::kServedFirst, HandleNetwork::IS_SERVER);
}

OnlineLink* TableMatch::Link() {
    return HandleNetwork::SINGLE_PLAYER ? nullptr : OnlineLink::Current();
}

bool TableMatch::IsFriendlyMatch() {
    return Link() && Link()->IsFriendlyMatch();
}

int TableMatch::GetExperience() {
    return HandleNetwork::SINGLE_PLAYER ? ::CGlobals::EXP_SINGLE : ::CGlobals::EXP_MULTI;
}

// True in single player, and online while the other player's autobot count is above 0. Before the
// first deal there is no other player, so online it is false.
bool TableMatch::ComputerPlaysFoe() const {
    return HandleNetwork::SINGLE_PLAYER || (OtherPlayer() && OtherPlayer()->GetAutobot() > 0);
}

void TableMatch::SendThrow(int choiceIndex, Card card, const std::string& captureList, Side side) const {
    OnlineLink* link = Link();
    // A throw for the foe is sent only when the computer made it here; one made by the opponent is
    // not echoed back.
    if (!link || (side == Side::Foe && !ComputerPlaysFoe()))
        return;
    link->SendCommandToOther(COMMANDS::THROWS_CARD, choiceIndex, IdOf(side), card.Name(), captureList);
    if (side == Side::Player)
        link->EnableThrowCardTimeout(true);
}

void TableMatch::AwaitThrowOf(Side side) {
    // Waiting for the foe starts the throw timeout unless the link is still waiting for that foe
    // to arrive. Waiting for the player passes false and so switches it off.
    waitOpponent = side == Side::Foe;
    if (OnlineLink* link = Link())
        link->EnableThrowCardTimeout(waitOpponent && !link->IsWaitingForFoe());
}

bool TableMatch::IsThrowQueued() const {
    return Owes(Side::Foe) && !ComputerPlaysFoe() && !HandleNetwork::COMMAND_QUEUE.empty();
}

void TableMatch::HandSeatBack() {
    // Past this check the match is online and the computer plays the foe, which also proves that
    // `OtherPlayer()` is not null below.
    if (HandleNetwork::SINGLE_PLAYER || !ComputerPlaysFoe())
        return;
    OtherPlayer()->DisableAutobot();
    // Whatever the opponent sent before vanishing has been overtaken by the computer's throws.
    HandleNetwork::CleanQueue();
    CancelInvoke(kComputerThinking);
    // If the foe owes a throw, the computer's pending one is cancelled and `GAME` is entered again
    // with no delay, now with the autobot off. Otherwise the state is left alone.
    if (Owes(Side::Foe)) {
        CancelInvoke(kComputerThrow);
        SetState(STATES::GAME, 0);
    }
}

void TableMatch::SendNewSeed() const {
    if (OnlineLink* link = Link()) {
        // The argument is true when a person, not the computer, plays the foe.
        link->GenerateAndSendNewSeed(!ComputerPlaysFoe());
        link->StopWaitingForFoe();
    }
}

void TableMatch::FailOnNetworkError() {
    // Play is halted before the state becomes `NONE`, and the popup comes last, if there is a host
    // to show it.
    HaltPlay();
    SetState(STATES::NONE, 0);
    if (MatchHost* host = MatchHost::Current())
        host->PopupNetworkError();
}
