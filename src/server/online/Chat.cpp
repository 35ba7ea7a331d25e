/*
 * Keeps one chat channel per edition in the database and passes new lines on to the logins that
 * are reading it. EnterChat returns the stored lines and sets the session's inChat flag, which
 * PostToChat then uses to choose its listeners. Blocks are applied on both paths: to the stored
 * lines when they are read, and to the listeners when a line is sent.
 */
#include "server/online/Chat.h"

#include "server/core/PlayerText.h"
#include "server/core/Secrets.h"
#include "server/social/Contacts.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr const char* kChannelId = "fenwaldo:gl:multiplayer";
constexpr int kHistory = 100;
constexpr std::size_t kMaxLineBytes = 1000;

void CheckChannel(const Request& request) {
    Require(request.data.Text("channelId") == kChannelId, error::kNotFound, "Unknown chat channel");
}

/// Only the text is the sender's own: who wrote it is taken from the account.
Json Stamped(const PlayerCard& sender, const std::string& text) {
    const Json userData = {{"name", sender.name},     {"profileId", sender.id},          {"frame", sender.frame},
                           {"avatar", sender.avatar}, {"facebookId", sender.facebookId}, {"level", sender.level}};
    return {{"msgId", NewId()},
            {"chId", kChannelId},
            {"from", {{"id", sender.id}, {"name", sender.name}}},
            {"content", {{"text", text}, {"rich", {{"userData", userData}}}}}};
}

} // namespace

Json EnterChat(Request& request) {
    CheckChannel(request);
    const std::set<std::string> blocked = BlockedBy(request.database, request.edition, request.playerId);
    Json messages = Json::array();
    // The inner query picks the newest lines and the outer one puts them back in ascending order.
    // Blocked senders are filtered out after the limit, so their lines use up places: of 100 rows
    // with 10 from blocked players, 90 are returned.
    for (const Row& row :
         request.database.Query("SELECT sender, message FROM (SELECT * FROM chat WHERE edition = ? "
                                "ORDER BY number DESC LIMIT ?) ORDER BY number",
                                {Segment(request.edition), request.data.CountOr("maxReturn", kHistory)}))
        if (!blocked.contains(row.Text(0)))
            messages.push_back(Json::parse(row.Text(1)));
    request.session.inChat = true;
    return {{"messages", std::move(messages)}};
}

Json LeaveChat(Request& request) {
    CheckChannel(request);
    request.session.inChat = false;
    return {};
}

Json PostToChat(Request& request) {
    CheckChannel(request);
    const std::string text = ChatLine(request.data.Object("content").Text("text", kMaxLineBytes));
    Require(!text.empty(), error::kBadRequest, "The message is empty");
    // An empty line is refused before it counts as a message, and both counts are made before the
    // line is stored or sent.
    request.CountMessage();

    const Json message = Stamped(request.MyCard(), text);
    const Event event = MakeEvent("chat", "INCOMING", message);
    const std::string segment = Segment(request.edition);
    // The channel is budgeted as one recipient, since every reader in it receives each line.
    request.CountDelivery(std::string(kChannelId) + ":" + segment, event->size());
    request.database.Run("INSERT INTO chat (edition, sender, message) VALUES (?, ?, ?)",
                         {segment, request.playerId, Dump(message)});
    // LIMIT -1 sets no upper bound, and the offset skips the newest kHistory rows. With 101 lines
    // in the edition, the one with the lowest number goes; with 100 or fewer, none does.
    request.database.Run("DELETE FROM chat WHERE number IN "
                         "(SELECT number FROM chat WHERE edition = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
                         {segment, kHistory});

    // These are the players who have blocked the sender, the reverse of the set that EnterChat
    // reads. The sender is not singled out in the loop, so their own login gets the line too while
    // it is in the chat.
    const std::set<std::string> blockers = BlockersOf(request.database, request.edition, request.playerId);
    for (const Session* listener : request.world.sessions.All())
        if (listener->inChat && listener->edition == request.edition && !blockers.contains(listener->playerId))
            request.world.events.Send(*listener, event);
    return {{"msgId", message.at("msgId")}};
}

} // namespace server
