/*
 * Runs the chat panel of a match. A typed line goes out as a CHAT command and is not added to the
 * list here; incoming lines enter a queue through AddRowDataList, and Update turns them into rows
 * while the panel is open. Opening and closing also lock and release the match's input, so the two
 * have to stay paired.
 */
#include "multiplayer/chat/ChatMenu.h"

#include "app/accounts/FacebookHandler.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Text.h"
#include "engine/system/Input.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"
#include "multiplayer/manager/MultiplayerManager.h"

namespace {

constexpr int kLongestFoeName = 17;

} // namespace

ChatMenu::ChatMenu()
    : Widget("multiplayer/chat/ChatMenu.qml", engine::Layer::Bar, {{"longestLine", kLongestLine}}),
      fillChatList_(Find<engine::List>("chatLines")), inputField_(Find<engine::Field>("chatInput")) {
    SetShown(false);
}

void ChatMenu::Awake() {
    // Set here rather than in the constructor, so the panel cannot be reached through it before
    // Awake.
    instance = this;
    Find<engine::Button>("chatSend").OnClick(*this, [this] { PressBtSend(); });
    Find<engine::Button>("chatClose").OnClick(*this, [this] { DisableChat(); });
    inputField_.OnAccepted(*this, [this] { PressBtSend(); });
}

void ChatMenu::Update() {
    // Shows one line per update: three waiting lines need three updates.
    if (IsOpen() && NumMessageInQueue() > 0)
        ProcessFirstMessageQueue();
}

void ChatMenu::EnableChat() {
    // A second call while open would lock the input again, although closing unlocks it once.
    if (IsOpen())
        return;
    FacebookHandler::SetFacebookSprite(Find<engine::Image>("chatFoePicture"), CGlobalsScopa::FOEFBID,
                                       CGlobalsScopa::AVATAR_FOE_NAME);
    Find<engine::Label>("chatFoeName").SetText(Util::CutOffString(CGlobalsScopa::FOEDISPLAYNAME, kLongestFoeName));
    if (!GlobalsManager::Settings().SettingsData.chatEnabled)
        fillChatList_.CleanList();

    SetShown(true);
    Root().Raise();
    inputField_.Focus();
    engine::Input::OnBackKey(*this, GetLayer(), [this] {
        DisableChat();
        return true;
    });
    if (GameManager::instance)
        GameManager::instance->LockInput();
}

void ChatMenu::DisableChat() {
    // ClearChat calls this whether or not the panel is open. Without the check it would release an
    // input lock that the panel does not hold.
    if (!IsOpen())
        return;
    SetShown(false);
    engine::Input::StopBackKey(*this);
    if (GameManager::instance)
        GameManager::instance->UnlockInput();
}

void ChatMenu::ClearChat() {
    DisableChat();
    fillChatList_.CleanList();
    // Rows on screen and waiting lines are stored apart. If the queue stayed, its old lines would
    // appear at the next opening.
    fillChatList_.listDataChatRow.clear();
    inputField_.SetText("");
}

void ChatMenu::EnableDisableChat(bool enable) {
    if (enable)
        fillChatList_.CleanList();
}

void ChatMenu::PressBtSend() {
    const std::string text = engine::Text::Trim(inputField_.Text());
    // Spaces alone are not sent. When there is no manager, the typed text stays in the field,
    // because it is emptied only after sending.
    if (text.empty() || !MultiplayerManager::Instance)
        return;
    MultiplayerManager::Instance->SendCommand(COMMANDS::CHAT, HandleNetwork::MY_NETWORK_ID, 0, text,
                                              GlobalsManager::Settings().DisplayName);
    inputField_.SetText("");
}

void ChatMenu::AddRowDataList(DataChatRow line) {
    fillChatList_.listDataChatRow.push_back(std::move(line));
}

void ChatMenu::ProcessFirstMessageQueue() {
    // The queue must not be empty; Update checks that. The row is added before the pop, as front()
    // refers to the element that the pop destroys.
    fillChatList_.AddRowChat(fillChatList_.listDataChatRow.front());
    fillChatList_.listDataChatRow.pop_front();
}
