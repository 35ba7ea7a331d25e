/*
 * Turns differently shaped records into one list of messages and shows the unread popups from it.
 * Every road ends the same way: Admit checks the kind and id, then Append stores the record and
 * starts its picture's download. Parsing alone shows nothing; ShowMessages raises messageInbound_,
 * and Update picks a message once the last popup has closed and the popup queue is free. Listed
 * messages are shared pointers, so a running download or an open popup can hold one. Each listed
 * kind is known to the table, which lets the later lookups use Find's result unchecked.
 */
#include "services/messages/RemoteMessageManager.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "engine/system/Localization.h"
#include "engine/views/Popup.h"
#include "foundation/Edition.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "platform/cloud/CloudClient.h"
#include "ui/popups/PopupQueue.h"

#include <algorithm>
#include <fmt/core.h>

using engine::Markup::Escape;

namespace {

// A missing section reads as an empty object, so callers can go on reading without a check.
BCGSData ObjectOf(const BCGSData& record, std::string_view key) {
    return record.GetObject(key).value_or(BCGSData());
}

RemoteMessageType ReadFlags(const BCGSData& data, const RemoteMessageBehaviour& behaviour) {
    RemoteMessageType message;
    message.read = data.GetInt("read").value_or(0);
    message.analyticsCode = data.GetString("analyticsCode");
    message.popup = data.GetBoolean("popup").value_or(false);
    message.inbox = data.GetBoolean("inbox").value_or(false);
    message.android = data.GetBoolean("android").value_or(false);
    message.ios = data.GetBoolean("ios").value_or(false);
    message.ctaCode = data.GetString("type");
    // Runs last so that the kind's own rules override the record: a RATE_US record with inbox true
    // and popup false leaves here with inbox false and popup true.
    behaviour.ModifyMessage(message);
    return message;
}

// The three shown texts are escaped because popups take them as markup. The two links are
// addresses and stay as they are.
void ReadTexts(const BCGSData& texts, RemoteMessageType& message) {
    message.bodyImageLink = texts.GetString("image");
    message.externalLink = texts.GetString("externalLink");
    message.title = Escape(texts.GetString("title"));
    message.body = Escape(texts.GetString("body"));
    message.textButton = Escape(texts.GetString("buttText"));
}

/// The sender chooses the key, so one that is none of ours shows literally, and only in the house's own messages: a
/// player's says nothing that our texts do not.
std::string TextOfKey(const std::string& key, bool isFromPlayer) {
    // A translation is returned as markup, unescaped. For a player's unknown key the result is
    // empty, which makes ParseBCMessage drop the message if it was the body, and gives the default
    // label if it was the button.
    if (engine::Localization::Has(key))
        return Lang::_L(key);
    return isFromPlayer ? "" : Escape(key);
}

RemoteMessageType ReadNativeMessage(const BCGSData& content, const BCGSData& from) {
    RemoteMessageType message;
    // These flags are not read from a native record. Without popup and a platform flag,
    // NewestUnreadPopup would pass the message over.
    message.inbox = message.popup = message.android = message.ios = message.nativeMessage = true;
    message.senderId = from.GetString("id");
    message.senderName = from.GetString("name");
    // The kind is "type" when present, otherwise "command". With type "INFO" and command "X", the
    // kind is INFO and the analytics code X; with the command alone, both are X.
    message.ctaCode = content.GetString(content.ContainsKey("type") ? "type" : "command");
    message.analyticsCode = content.GetString("command");
    const bool isFromPlayer = !message.senderId.empty();
    // A player's message is headed with their name, so that it cannot pass for one of the house's.
    message.title = isFromPlayer ? Escape(message.senderName) : TextOfKey(content.GetString("title"), false);
    // The name goes in after the lookup, because the placeholder stands in the translated text,
    // and it needs its own escape there. An empty body stays empty.
    message.body = engine::Text::Replace(TextOfKey(content.GetString("body"), isFromPlayer), "[%user]",
                                         Escape(message.senderName));
    message.textButton = TextOfKey(content.GetString("textButton"), isFromPlayer);
    message.externalLink = content.GetString("link");
    // Fetching an address that a player names would tell them where this device is.
    if (message.senderId.empty())
        message.bodyImageLink = content.GetString("bodyImageLink");
    // Kept whole because the behaviours read fields of their own from it later, such as
    // "avatarName" or "rewards".
    message.content = content;
    return message;
}

} // namespace

const RemoteMessageBehaviour* RemoteMessageManager::Admit(const std::string& kind, const std::string& id,
                                                          const char* duplicateHeading) const {
    const RemoteMessageBehaviour* behaviour = messagesTable_.Find(kind);
    if (!behaviour)
        return nullptr;
    // Messages already read stay in the list and count here too, so a listed id is refused even
    // after its popup has closed.
    if (std::ranges::any_of(listDataMessage_, [&](const Message& listed) { return listed->id == id; })) {
        CLog::Log(duplicateHeading + id);
        return nullptr;
    }
    return behaviour->CanBeDisplayed() ? behaviour : nullptr;
}

void RemoteMessageManager::ParseMessages(const std::vector<BCGSData>& messages) {
    for (const BCGSData& item : messages) {
        const BCGSData data = ObjectOf(item, "data");
        // Both flags must be present, though either may be false. A record lacking one ends the
        // batch, while those appended before it stay listed.
        if (!data.GetBoolean("android").has_value() || !data.GetBoolean("ios").has_value()) {
            CLog::Log("Error parsing messages...");
            return;
        }
        const auto* behaviour = Admit(data.GetString("type"), item.GetString("id"), "MESSAGE PRESENT: ");
        if (!behaviour)
            continue;
        RemoteMessageType message = ReadFlags(data, *behaviour);
        message.id = (data.ContainsKey("id") ? data : item).GetString("id");
        ReadTexts(ObjectOf(data, "localData"), message);
        Append(std::move(message));
    }
}

void RemoteMessageManager::ParseMessagesNew(const std::vector<BCGSData>& messages) {
    for (const BCGSData& item : messages) {
        const BCGSData data = ObjectOf(item, "data");
        const auto* behaviour = Admit(data.GetString("type"), item.GetString("id"), "MESSAGE PRESENT: ");
        if (!behaviour)
            continue;
        RemoteMessageType message = ReadFlags(data, *behaviour);
        message.id = item.GetString("id");
        message.senderId = data.GetString("senderId");
        message.senderName = data.GetString("sender");
        // The texts lie one level deeper than in ParseMessages, under the language code: a player
        // using "it" gets the "it" object inside "localData". A record without that language is
        // still listed, with empty texts and isCorrect false.
        if (const auto texts = ObjectOf(data, "localData").GetObject(GetLanguageCode())) {
            ReadTexts(*texts, message);
        } else {
            CLog::Log("ERROR MESSAGE: " + message.id);
            message.isCorrect = false;
        }
        Append(std::move(message));
    }
}

void RemoteMessageManager::ParseBCMessages(const std::vector<BCGSData>& messages) {
    for (const BCGSData& item : messages)
        ParseBCMessage(ObjectOf(item, "message"), item.GetString("msgId"));
}

// The display is woken even if the message was refused; Update then finds nothing to show and goes
// back to rest.
void RemoteMessageManager::RealtimeMessage(const BCGSData& messageData, const std::string& messageId) {
    ParseBCMessage(messageData, messageId);
    ShowMessages();
}

void RemoteMessageManager::ParseBCMessage(const BCGSData& messageData, const std::string& messageId) {
    // Read before it is admitted, because the kind that Admit needs may come from either of two
    // fields.
    RemoteMessageType message = ReadNativeMessage(ObjectOf(messageData, "content"), ObjectOf(messageData, "from"));
    message.id = messageId;
    const auto* behaviour = Admit(message.ctaCode, messageId, "Message already present: ");
    if (!behaviour || message.body.empty())
        return;
    // A player's message is shown under their name, so one that names nobody (as the match's room would deliver it)
    // could pass for one of the house's.
    const bool isFromPlayer = !message.senderId.empty();
    // From a player, only a kind open to players passes, and not the player's own message. A
    // REFERRAL_REWARD with a sender id is dropped here, while one without an id goes on to the
    // list.
    if (isFromPlayer && (!behaviour->IsOpenToPlayers() || message.senderId == GlobalsManager::Settings().ProfileId ||
                         message.senderName.empty()))
        return;
    Append(std::move(message));
}

void RemoteMessageManager::Append(RemoteMessageType record) {
    // This reference points into the vector and holds only until the next append, so nothing may
    // keep it beyond this call.
    const Message& message = listDataMessage_.emplace_back(std::make_shared<RemoteMessageType>(std::move(record)));
    if (!message->bodyImageLink.empty())
        DownloadPicture(message);
}

void RemoteMessageManager::DownloadPicture(const Message& message) const {
    engine::HttpRequest request;
    request.url = message->bodyImageLink;
    // The callback holds its own shared pointer, so the message outlives any change to the list.
    // The popup may open before the picture arrives, and spriteBody is filled in later.
    engine::Http::Send(*this, std::move(request), [message](const engine::HttpResponse& response) {
        if (response.Ok())
            message->spriteBody = engine::Picture::Decode(response.body);
        else
            CLog::Log("Error attempting to load image message: " + response.error);
    });
}

int RemoteMessageManager::TotMessageNotRead() const {
    // Counts messages that are not popups as well.
    return static_cast<int>(std::ranges::count_if(listDataMessage_, [](const Message& m) { return m->read == 0; }));
}

RemoteMessageManager::Message RemoteMessageManager::NewestUnreadPopup(bool onlyShowableNow) const {
    // The list is in order of arrival, so the search runs from the back. With A, B and C listed
    // and C read, B is found; if B is a friendship request during a match and only showable ones
    // are wanted, A is.
    const auto newest = std::find_if(listDataMessage_.rbegin(), listDataMessage_.rend(), [&](const Message& message) {
        return (message->android || message->ios) && message->popup && message->read == 0 &&
               (!onlyShowableNow || messagesTable_.Find(message->ctaCode)->CanBeDisplayed());
    });
    return newest == listDataMessage_.rend() ? nullptr : *newest;
}

// Tells the backend but leaves `read` alone. The caller must set it, as Update does, or the next
// call returns the same message.
RemoteMessageManager::Message RemoteMessageManager::GetDataLastPopUpMessageNoRead(bool onlyShowableNow) const {
    Message message = NewestUnreadPopup(onlyShowableNow);
    if (!message)
        return nullptr;
    // Each road has its own record of what was read: native messages are marked in the messaging
    // inbox, the others through a backend event.
    if (message->nativeMessage)
        MarkMessageAsRead(message->id);
    else
        LoadMessage(message->id);
    return message;
}

void RemoteMessageManager::Update() {
    if (currentPopup_ && currentPopup_->IsOpen())
        return;
    // Taking the pointer out clears the flag just once per message. This also tidies up after a
    // ShowMessage that opened nothing.
    if (const Message closed = std::exchange(currentMessage_, nullptr))
        closed->isShowing = false;
    if (!messageInbound_ || !PopupQueue::IsFree())
        return;
    // A message that may not be shown now, such as a question over a match, waits for its moment.
    currentMessage_ = GetDataLastPopUpMessageNoRead(true);
    if (!currentMessage_) {
        // Stays raised while an unread popup waits for its moment, so later calls search again,
        // for instance until a match ends. Otherwise Update rests until ShowMessages is called.
        messageInbound_ = NewestUnreadPopup(false) != nullptr;
        return;
    }
    // Set before the popup opens, so that a message whose popup cannot open is not chosen again on
    // the next call.
    currentMessage_->read = 1;
    currentMessage_->isShowing = true;
    currentPopup_ = messagesTable_.Find(currentMessage_->ctaCode)->ShowMessage(currentMessage_);
}

// The reply is only logged: a failure does not make the message unread again in the list.
void RemoteMessageManager::MarkMessageAsRead(const std::string& messageId) {
    platform::Cloud().Messaging().MarkMessagesRead({messageId}, [](const platform::CloudReply& reply) {
        engine::Console::Info(reply.Ok() ? "MarkMessageAsRead Success | " + reply.text
                                         : fmt::format("MarkMessageAsRead Failed | {}  {}  {}", reply.status,
                                                       reply.reasonCode, reply.text));
    });
}

void RemoteMessageManager::LoadMessage(const std::string& messageId) {
    auto* backend = FindBackendComponent<BackendDataManipulator>();
    if (!backend)
        return;
    // The id is copied into the callback because the reply arrives after this call has returned.
    backend->EventRequest(
        "SAVE_MESSAGE", {{"messageId", messageId}, {"segment", std::string(Edition::Current().Segment())}},
        [messageId](ResponseType result, const auto&) {
            CLog::Log((result == ResponseType::Success ? "RESPONSE SUCCES: " : "RESPONSE ERROR: ") + messageId);
        });
}

std::string RemoteMessageManager::GetLanguageCode() {
    return GlobalsManager::Settings().SettingsData.languagePrefix();
}
