#include "server/social/Inbox.h"

#include "server/core/PlayerText.h"
#include "server/core/Secrets.h"
#include "server/online/Looks.h"
#include "server/online/Matches.h"
#include "server/social/Contacts.h"
#include "server/social/Referrals.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kMaxRecipients = 4;
constexpr int kInboxSize = 50;
/// A line of the chat inside a match: a turn record whose "param3" is the text and "param4" the writer's name.
constexpr const char* kMatchChat = "MM15";
constexpr std::size_t kMaxLineBytes = 1000;

/// A sender has one place in an inbox for each command, so asking again does not fill it.
void Keep(Request& request, const std::string& recipientId, const std::string& messageId, const Json& message) {
    const std::string segment = Segment(request.edition);
    request.database.Run(
        "INSERT OR REPLACE INTO inbox (id, player, edition, sender, command, message) VALUES (?, ?, ?, ?, ?, ?)",
        {messageId, recipientId, segment, request.playerId, Fields(message.at("content")).TextOr("command", ""),
         Dump(message)});
    request.database.Run("DELETE FROM inbox WHERE number IN (SELECT number FROM inbox WHERE player = ? AND edition = ? "
                         "ORDER BY number DESC LIMIT -1 OFFSET ?)",
                         {recipientId, segment, kInboxSize});
}

/// Challenges and friendship begin something between two players.
bool StartsContact(const std::string& command) {
    return command.starts_with("FRIEND_") || command.starts_with("JOIN_") || command.ends_with("FRIENDSHIP");
}

bool IsStoppedByBlock(Request& request, const std::string& recipientId, const std::string& command) {
    if (recipientId == request.playerId)
        return false;
    if (StartsContact(command))
        return EitherHasBlocked(request.database, request.edition, request.playerId, recipientId);
    return HasBlocked(request.database, recipientId, request.edition, request.playerId) &&
           (command == kMatchChat ||
            !ArePlayingTogether(request.database, request.edition, request.playerId, recipientId, request.now));
}

/// Whether a message counts against what the recipient may be sent. That a member has left the match always reaches
/// the other, so that leaving is never refused; to anyone else it is a message like any other.
bool IsBudgeted(Request& request, const std::string& recipientId, const std::string& command) {
    return command != kLeftTheMatch ||
           !ArePlayingTogether(request.database, request.edition, request.playerId, recipientId, request.now);
}

/// The match's chat keeps the rules of the lobby's, and its writer is the sender.
void JudgeMatchChat(Request& request, Json& content) {
    const std::string line = ChatLine(Fields(content).Text("param3", kMaxLineBytes));
    Require(!line.empty(), error::kBadRequest, "The message is empty");
    content["param3"] = line;
    content["param4"] = request.MyProfile().name;
}

/// The one kind of mail that a player sends: the answer to a friendship request. Its words are the app's own, so that
/// a stranger's mail cannot read as the house's; the sender shows by the name and looks that the server stamps on it.
constexpr const char* kFriendshipAnswer = "ACCEPTED_FRIENDSHIP";

Json FriendshipAnswer(Request& request) {
    return {{"command", kFriendshipAnswer},
            {"category", "mail"},
            {"type", "INFO"},
            {"body", "added-friend-confirmation"},
            {"title", "friend_request_tt"},
            {"textButton", "OK"},
            {"extra", WithTrueLooks(request, request.playerId, {{"profileId", request.playerId}})}};
}

/// What a player sends cannot pose as a reward or as the house, or make the recipient's app fetch an address, and
/// what it says of the sender's looks is what the server holds.
Json PlayerContent(Request& request, const Fields& data) {
    Json content = data.Record("content");
    const Fields fields(content);
    const std::string command = fields.TextOr("command", "");
    Require(fields.TextOr("type", "INFO") == "INFO", error::kNotAllowed, "A player's message is only information");
    Require(command != "REQUEST_FRIENDSHIP", error::kNotAllowed, "Friendship is asked for through its script");
    Require((fields.TextOr("category", "") == "mail") == (command == kFriendshipAnswer), error::kNotAllowed,
            "A friendship notice, and nothing else, is mail");
    if (command == kFriendshipAnswer)
        return FriendshipAnswer(request);
    for (const char* key : {"bodyImageLink", "link", "pictureUrl", "rewards", "title", "body", "textButton"})
        content.erase(key);
    for (const char* key : {"avatarName", "frameName", "userLevel", "facebookId"})
        content.erase(key);
    if (content.contains("extra"))
        content["extra"] = WithTrueLooks(request, request.playerId, content["extra"]);
    if (command == kMatchChat)
        JudgeMatchChat(request, content);
    return content;
}

/// A friendship answer goes to a friend, or back to the sender's own devices.
bool IsAnswerToFriendship(Request& request, const std::string& recipientId, const Json& content) {
    return Fields(content).TextOr("command", "") != kFriendshipAnswer || recipientId == request.playerId ||
           AreFriends(request.database, request.edition, request.playerId, recipientId);
}

/// Tells a player whose name, chosen before such names were kept for the house, would now be refused, that they keep
/// it, once.
constexpr const char* kReservedNameNotice = "reserved-name";

Json ReservedNameTexts() {
    return {{"en",
             {{"title", "About your name"},
              {"body", "Names that read as the game's own or its team's are now kept for the house. You keep yours, "
                       "but players may take it for an official one: you can choose another in your profile."},
              {"buttText", "OK"}}},
            {"it",
             {{"title", "Il tuo nome"},
              {"body", "I nomi che si leggono come quelli del gioco o della sua squadra ora sono riservati. Il tuo "
                       "resta, ma altri potrebbero crederlo ufficiale: puoi sceglierne un altro nel profilo."},
              {"buttText", "OK"}}},
            {"esp",
             {{"title", "Tu nombre"},
              {"body", "Los nombres que se leen como los del juego o de su equipo ahora están reservados. Conservas el "
                       "tuyo, pero otros podrían tomarlo por oficial: puedes elegir otro en tu perfil."},
              {"buttText", "OK"}}}};
}

} // namespace

bool DeliverMessage(Request& request, const std::string& recipientId, const Json& content) {
    const Fields fields(content);
    if (IsStoppedByBlock(request, recipientId, fields.TextOr("command", "")))
        return false;
    const std::string messageId = NewId();
    const Json message = {{"content", content},
                          {"from", {{"id", request.playerId}, {"name", request.MyProfile().name}}}};
    const Event event = MakeEvent("messaging", "INCOMING", {{"msgId", messageId}, {"message", message}});
    if (IsBudgeted(request, recipientId, fields.TextOr("command", "")))
        request.CountDelivery(recipientId, event->size());
    if (fields.TextOr("category", "") == "mail" && recipientId != request.playerId) {
        if (!PlayerExists(request.database, recipientId))
            return false;
        Keep(request, recipientId, messageId, message);
    }
    request.world.events.Send(recipientId, request.edition, event);
    return true;
}

Json SendPlayerMessage(Request& request) {
    request.CountMessage();
    const Json content = PlayerContent(request, request.data);
    const std::vector<std::string> listed = request.data.Texts("toProfileIds", kMaxRecipients);
    const std::string command = Fields(content).TextOr("command", "");
    for (const std::string& recipientId : std::set(listed.begin(), listed.end())) {
        // The other member's app gives a seat that its player says they have left to the computer, and stops
        // following their throws: the server takes them at their word, as if they had ended the match.
        if (command == kLeftTheMatch && recipientId != request.playerId)
            EndMatchesWith(request, recipientId);
        if (IsAnswerToFriendship(request, recipientId, content) && DeliverMessage(request, recipientId, content) &&
            command == "FRIEND_JOIN_ACCEPTED") {
            request.session.acceptedChallenger = recipientId;
            request.session.acceptedDeal = std::make_shared<const Json>(content.value("extra", Json::object()));
        }
    }
    return {};
}

Json UnreadMessages(Request& request) {
    const std::string command = request.data.TextOr("commandFilter", "");
    const std::string category = request.data.TextOr("categoryFilter", "");
    Json messages = Json::array();
    for (const Row& row : request.database.Query("SELECT id, message FROM inbox WHERE player = ?1 AND edition = ?2 "
                                                 "AND ?3 IN ('', command) AND ?4 IN ('', 'mail') ORDER BY number",
                                                 {request.playerId, Segment(request.edition), command, category}))
        messages.push_back({{"msgId", row.Text(0)}, {"message", Json::parse(row.Text(1))}});
    return ScriptData({{"messages", std::move(messages)}});
}

Json MarkMessagesRead(Request& request) {
    for (const std::string& messageId : request.data.Texts("msgIds", kInboxSize))
        request.database.Run("DELETE FROM inbox WHERE player = ? AND id = ?", {request.playerId, messageId});
    return {};
}

Json Announcements(Request& request) {
    Json items = Json::array();
    const auto add = [&items](const std::string& id, const std::string& type, const Json& texts) -> Json& {
        items.push_back({{"id", id},
                         {"data",
                          {{"type", type},
                           {"read", 0},
                           {"popup", true},
                           {"inbox", false},
                           {"android", true},
                           {"ios", true},
                           {"analyticsCode", id},
                           {"localData", texts}}}});
        return items.back()["data"];
    };

    const Progress& progress = request.MyProgress();
    for (const Announcement& announcement : request.config.announcements)
        if (progress.statistics.won >= announcement.afterWins && !progress.announcementsRead.contains(announcement.id))
            add(announcement.id, announcement.type, *announcement.texts);

    if (IsReservedName(request.MyProfile().name) && !progress.announcementsRead.contains(kReservedNameNotice))
        add(kReservedNameNotice, "INFO", ReservedNameTexts());

    // The referral popup has its own texts. The message comes back, read or not, until its reward is collected.
    const Json noTexts = {{"en", Json::object()}, {"it", Json::object()}, {"esp", Json::object()}};
    for (const UnpaidReferral& referral : UnpaidReferrals(request))
        add("referral-" + std::to_string(referral.id), "REFERRAL_REWARD", noTexts)["sender"] = referral.friendName;
    return {{"items", std::move(items)}};
}

Json MarkAnnouncementRead(Request& request) {
    const std::string id = request.data.Text("messageId");
    if (id == kReservedNameNotice)
        request.MyProgress().announcementsRead.insert(id);
    for (const Announcement& announcement : request.config.announcements)
        if (announcement.id == id)
            request.MyProgress().announcementsRead.insert(id);
    return ScriptData({});
}

} // namespace server
