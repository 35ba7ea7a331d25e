/*
 * Shows the lobby chat and keeps its rows in step with the players' relations. WriteChatMessage
 * turns each message into a row at the end of chatRows_ and a line in the collapsed preview;
 * RefreshChat and RefreshOpponent later re-mark the rows that are still there. Whether the chat is
 * open is held in the root's "chatOpen" property, and opening and closing also switch the top bar
 * and the ad banner, so both should go through ButtonOpenChat and ButtonCloseChat.
 */
#include "backend/contract/events/SocialEvents.h"
#include "engine/core/Text.h"
#include "engine/system/Input.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "multiplayer/players/Contacts.h"
#include "multiplayer/players/UserStatusDisplay.h"
#include "services/ads/AdsManager.h"
#include "ui/topbar/TopBar.h"

#include <array>
#include <charconv>

using protocol::MyId;

namespace {

constexpr std::size_t kMostChatRows = 100;
constexpr std::array kUsernameColors{"#9E0142", "#D53E4F", "#F46D43", "#FDAE61", "#FDCC3F",
                                     "#C4E898", "#95C48D", "#66C29D", "#3288BD", "#5E4FA2"};

/// The first two digits of their id give a player the same colour on every device.
const char* UsernameColor(std::string_view profileId) {
    // The digits are read as hexadecimal: "1f" is 31, and 31 % 10 picks index 1, the second
    // colour. If the id is empty or does not start with a hex digit, value stays 0 and the first
    // colour is used.
    const std::string_view digits = profileId.substr(0, 2);
    std::size_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return kUsernameColors[value % kUsernameColors.size()];
}

} // namespace

void MultiplayerScreen::BindChat() {
    OnClick("toggleChat", [this] { ToggleChat(); });
    OnClick("openChat", [this] { ButtonOpenChat(); });
    OnClick("closeChat", [this] { ButtonCloseChat(); });
    OnClick("sendChat", [this] { SendChatMessage(); });
    Find<engine::Field>("chatInput").OnAccepted(*this, [this] { SendChatMessage(); });
    engine::Input::OnBackKey(*this, engine::Layer::Views, [this] {
        // Read before anything closes, since ButtonCloseChat clears the property and the press
        // that closed the chat must still return true. With the tool menu visible, one press hides
        // only the menu and a second closes the chat.
        const bool wasOpen = IsChatOpen();
        if (Find("toolMenu").IsVisible())
            HideToolMenu();
        else if (wasOpen)
            ButtonCloseChat();
        return wasOpen;
    });
}

void MultiplayerScreen::ChatPreferences() {
    chatEnabled = Contacts::IsChatAllowed();
    GlobalsManager::Settings().SettingsData.chatEnabled = chatEnabled;
    Root().Set("chatEnabled", chatEnabled);
    userStatus_->SetUp(true);
}

void MultiplayerScreen::ToggleChat() {
    // The choice is stored first and then read back by ChatPreferences, so the member, the
    // settings and the view all follow what Contacts reports.
    Contacts::SetChatAllowed(!chatEnabled);
    ChatPreferences();
}

bool MultiplayerScreen::IsChatOpen() const {
    return Root().Get("chatOpen").AsBool();
}

void MultiplayerScreen::ButtonOpenChat() {
    Root().Set("chatOpen", true);
    Find<engine::List>("chatRows").ScrollToEnd();
    MultiplayerManager::Instance->ChatConnection(true);
    if (const auto bar = TopBar::Instance()) {
        bar->RawHide();
        bar->SetBackgroundVisibility(false);
    }
    if (AdsManager::Instance)
        AdsManager::Instance->ShowBanner(AdsManager::PLCM_BANNER);
}

void MultiplayerScreen::ButtonCloseChat() {
    Root().Set("chatOpen", false);
    HideToolMenu();
    if (const auto bar = TopBar::Instance()) {
        bar->RawShow();
        bar->SetBackgroundVisibility(true);
    }
    if (AdsManager::Instance)
        AdsManager::Instance->DestroyBanner();
}

void MultiplayerScreen::SendChatMessage() const {
    const auto input = Find<engine::Field>("chatInput");
    // Text made of spaces alone is not sent, but the field is cleared in either case.
    if (const std::string text = engine::Text::Trim(input.Text()); !text.empty())
        MultiplayerManager::SendChatMessage(text);
    input.SetText("");
}

void MultiplayerScreen::WriteChatMessage(const LobbyChatMessage& message) {
    const auto list = Find<engine::List>("chatRows");
    const bool isMine = message.profileId == MyId();
    // Taken before the new row is added, because afterwards the list may no longer be at its end.
    // A reader who has scrolled up keeps their place unless the message is their own.
    const bool followsChat = isMine || list.Get("atEnd").AsBool();
    // At 100 rows the oldest is destroyed before the new one is created, so the deque never grows
    // past that number.
    if (chatRows_.size() >= kMostChatRows) {
        chatRows_.front()->Root().SetVisible(false);
        chatRows_.front()->Object().Destroy();
        chatRows_.pop_front();
    }

    auto& row = ItemComponent::Create<MultiplayerChatRow>(Object(), list.Find("listRows"));
    row.Setup(message);
    row.SetStatus(CheckUserRelation(message.profileId, MyId()));
    if (!isMine)
        row.SetUsernameColor(UsernameColor(message.profileId));
    row.toolMenuRequested.Connect(
        *this, [this](const engine::Item& avatar, MultiplayerChatRow& tapped) { ShowToolMenu(avatar, tapped); });
    chatRows_.emplace_back(row);
    if (followsChat)
        list.ScrollToEnd();

    chatPreview_.Add(message.userName, message.text);
    Root().Set("lastMessages", chatPreview_.Lines());
}

void MultiplayerScreen::RefreshChat(const std::string& profileId, Relation status, bool reload) {
    // The known change shows at once; the reload then recomputes the status of each row when the
    // fetched lists arrive.
    for (const auto& row : chatRows_)
        if (row->GetProfileId() == profileId)
            row->SetStatus(status);
    if (reload)
        EventSystem::Raise(&IGetOpponentsDataCallback::GetOpponentsData, Guard([this] { RefreshOpponent(); }));
}

void MultiplayerScreen::RefreshOpponent() {
    CLog::Log("Game", "Aggiornamento opponenti");
    for (const auto& row : chatRows_)
        row->SetStatus(CheckUserRelation(row->GetProfileId(), MyId()));
}

void MultiplayerScreen::EmptyChat() {
    // The exchange empties chatRows_ first, so no later loop can meet a row that has been
    // destroyed.
    for (const auto& row : std::exchange(chatRows_, {}))
        row->Object().Destroy();
}
