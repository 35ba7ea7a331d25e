#pragma once

#include "server/core/Request.h"

namespace server {

/// The message by which a member's app tells the other that they have left their match.
inline constexpr const char* kLeftTheMatch = "LEAVE_GAME";

/// Sends a message from the caller, stamped with their id and name. One of the category "mail" also waits in the
/// recipient's inbox until it is read. Nothing reaches someone who has blocked the sender, except the moves of a match
/// that the two still have under way, and no challenge or friendship passes between them either way. False when the
/// message was dropped; the sender is not told.
bool DeliverMessage(Request& request, const std::string& recipientId, const Json& content);

Json SendPlayerMessage(Request& request);
Json UnreadMessages(Request& request);
Json MarkMessagesRead(Request& request);

/// The server's own messages: the configured announcements, and the referral rewards that wait to be collected.
Json Announcements(Request& request);
Json MarkAnnouncementRead(Request& request);

} // namespace server
