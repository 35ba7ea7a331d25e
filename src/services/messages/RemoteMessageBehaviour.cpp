/*
 * Decides, for each known kind of message, whether it may appear now, whether another player may
 * send it, and which popup it opens. The table at the end owns one stateless object per kind, and
 * RemoteMessageManager reaches them through Find. CanBeDisplayed is asked before a message is
 * listed and again before it is shown, and ShowMessage comes last. Buttons act later through
 * callbacks, which look up the backend, the top bar or the lobby when pressed and carry their own
 * copy of what they need from the message.
 */
#include "services/messages/RemoteMessageBehaviour.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/links/LoginLinks.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/tables/Constants.h"
#include "engine/system/Localization.h"
#include "engine/views/Popup.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "services/messages/FriendshipAnswers.h"
#include "services/messages/RemoteMessageManager.h"
#include "services/messages/RemoteMessageReceiver.h"
#include "ui/popups/DirectPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/topbar/TopBar.h"

#include <fmt/core.h>

namespace {

using Message = std::shared_ptr<RemoteMessageType>;

/// A popup that asks something of the player never lands on a match, nor on a table that is being dealt.
bool PlayerIsAtTheTable() {
    return GameManager::IsMatchRunning() || GlobalsManager::Settings().isUserPlaying;
}

// An empty label also arises when a player's message names an unknown text key, so such a popup
// still gets a readable button. The label is already markup and must not be escaped again.
std::string ButtonText(const RemoteMessageType& message) {
    return message.textButton.empty() ? Lang::_L("OK") : message.textButton;
}

class RemoteMessageBehaviourInfo : public RemoteMessageBehaviour {
public:
    engine::Popup* ShowMessage(const Message& message) const override {
        return DirectPopup::Show(DirectPopup::Type::Singlebutton,
                                 {message->title, message->body, ButtonText(*message)});
    }

    // ParseBCMessage drops a message with a sender id unless its kind answers true here. This
    // class is registered for two kinds, so a change affects both.
    bool IsOpenToPlayers() const override { return true; }
};

/// A kind that is always a popup, whatever its record says.
class PopupOnlyBehaviour : public RemoteMessageBehaviour {
public:
    // ReadFlags calls this after reading the record, so these values win. Native messages do not
    // pass through here: ReadNativeMessage turns both flags on itself.
    void ModifyMessage(RemoteMessageType& message) const override {
        message.inbox = false;
        message.popup = true;
    }
};

class RemoteMessageBehaviourRateUs : public PopupOnlyBehaviour {
public:
    // A rating on either platform ends the question. As this is asked again just before showing, a
    // message listed earlier is also held back once the player has rated.
    bool CanBeDisplayed() const override {
        const UserSettings& player = GlobalsManager::Settings();
        return !player.has_rated_android && !player.has_rated_ios && !PlayerIsAtTheTable();
    }

    engine::Popup* ShowMessage(const Message& message) const override {
        engine::Popup* popup = engine::Popup::Get("PopupRating");
        // Null tells Update that nothing opened. The message already counts as read by then, so it
        // is not tried again.
        if (!popup)
            return nullptr;
        // The popup gets its message before it opens. One without a receiver is still shown.
        if (auto* rating = popup->Object().Get<RemoteMessageReceiver>())
            rating->SetDataMessage(message);
        popup->Show();
        return popup;
    }
};

/// Its button grants nothing, so our backend sends no such message.
class RemoteMessageBehaviourGenericReward : public PopupOnlyBehaviour {
public:
    engine::Popup* ShowMessage(const Message& message) const override {
        const auto& [coin, gem] = Constants::CURRENCY_ICON_EARN;
        // The "rewards" key only decides whether the line appears; its value is not read. Without
        // it an empty text keeps the button's label in fourth place.
        const std::string rewards =
            message->content.ContainsKey("rewards") ? fmt::format("+50 {}\r\n+1000 {}", gem, coin) : "";
        const std::vector texts{message->title, message->body, rewards, ButtonText(*message)};
        return PopupManager::Instance().Show("GenericReward", texts, {});
    }
};

class RemoteMessageBehaviourReferralReward : public PopupOnlyBehaviour {
public:
    engine::Popup* ShowMessage(const Message& message) const override {
        // The translated text is markup while senderName is kept raw, so the name is escaped as it
        // goes in.
        const std::vector texts{
            Lang::_L("invite_friends_redeem_me", {"[%username]", engine::Markup::Escape(message->senderName)}),
            fmt::format("+{}", Constants::REFERRAL_GEM_REWARD)};
        return PopupManager::Instance().Show("GetReferral", texts, {Redeem});
    }

private:
    static void Redeem() {
        const IDeepLinks* links = IDeepLinks::Current();
        if (auto* backend = FindBackendComponent<BackendDataManipulator>())
            backend->RedeemReferralReward([](ResponseType result, const auto&) { OnRedeemed(result); }, true,
                                          links ? links->GetPendingLink() : "");
    }

    static void OnRedeemed(ResponseType result) {
        if (result == ResponseType::Fail)
            CLog::Log("Unable obtain reward!");
        // Only a success may go on to change the balance.
        if (result != ResponseType::Success)
            return;
        CLog::Log("Award obtained!");
        if (const auto bar = TopBar::Instance())
            bar->PlayCurrencyAttractor(TopBar::AttractorType::Premium, engine::Item::Of(engine::Layer::Popups));
        // The reply's content is not read: the balance grows by the same constant that the popup
        // announced. This happens even when there is no top bar to play the animation.
        UserSettings& player = GlobalsManager::Settings();
        player.SetCurrency2(player.Currency2() + Constants::REFERRAL_GEM_REWARD);
    }
};

class RemoteMessageBehaviourRequestFriendship : public PopupOnlyBehaviour {
public:
    bool CanBeDisplayed() const override { return !PlayerIsAtTheTable(); }
    bool IsOpenToPlayers() const override { return true; }

    engine::Popup* ShowMessage(const Message& message) const override {
        engine::Popup* popup = engine::Popup::Get("PopupFriendRequest");
        if (!popup)
            return nullptr;
        const OpponentData sender = Sender(*message);
        popup->SetTexts({message->title, message->body});
        // The actions go by position: block first, nothing for the second, add third.
        popup->SetActions({Answer(&FriendshipAnswers::BlockUser, sender), nullptr,
                           Answer(&FriendshipAnswers::AddFriendshipUser, sender)});
        popup->Show();
        if (auto* row = popup->Object().Get<OpponentReceiver>())
            row->UpdateVisuals(sender);
        return popup;
    }

private:
    static OpponentData Sender(const RemoteMessageType& message) {
        OpponentData sender;
        sender.id = message.senderId;
        sender.username = message.senderName;
        sender.avatar = message.content.GetString("avatarName");
        sender.frame = message.content.GetString("frameName");
        // The level travels as a number but is shown as text: 12 becomes "12", and a message
        // without one gives "1".
        sender.level = std::to_string(message.content.GetInt("userLevel").value_or(1));
        sender.facebookId = message.content.GetString("facebookId");
        sender.pictureUrl = message.content.GetString("pictureUrl");
        return sender;
    }

    // The lobby view is looked up at the press, not when the popup opens, since it may have
    // changed or gone in between; with none, the press does nothing. The sender is captured by
    // copy because the caller's variable is gone by then.
    static engine::Action Answer(void (FriendshipAnswers::*answer)(const OpponentData&), const OpponentData& sender) {
        return [answer, sender] {
            if (FriendshipAnswers* answers = FriendshipAnswers::Current())
                (answers->*answer)(sender);
        };
    }
};

} // namespace

// The keys are compared exactly with the kind in a record. A kind that is not registered here is
// refused by Admit and never listed.
RemoteMessagesTable::RemoteMessagesTable() {
    using Kinds = RemoteMessageManager;
    behaviours_[Kinds::TYPE_INFO] = std::make_unique<RemoteMessageBehaviourInfo>();
    behaviours_[Kinds::MSG_ACCEPTED_FRIENDSHIP] = std::make_unique<RemoteMessageBehaviourInfo>();
    behaviours_[Kinds::MSG_REQUEST_FRIENDSHIP] = std::make_unique<RemoteMessageBehaviourRequestFriendship>();
    behaviours_[Kinds::RATE_US] = std::make_unique<RemoteMessageBehaviourRateUs>();
    behaviours_["GENERIC_REWARD"] = std::make_unique<RemoteMessageBehaviourGenericReward>();
    behaviours_["REFERRAL_REWARD"] = std::make_unique<RemoteMessageBehaviourReferralReward>();
}

// The table keeps ownership. Its map does not change after construction, so the pointer stays
// valid as long as the table lives.
const RemoteMessageBehaviour* RemoteMessagesTable::Find(std::string_view kind) const {
    const auto found = behaviours_.find(kind);
    return found == behaviours_.end() ? nullptr : found->second.get();
}
