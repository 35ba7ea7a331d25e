#pragma once

#include "server/core/Request.h"

namespace server {

/// Sends a message from the caller, stamped with their id and name. One of the category "mail" also waits in the
/// recipient's inbox until it is read, and does not reach someone who has blocked the sender.
void DeliverMessage(Request& request, const std::string& recipientId, const Json& content);

Json SendPlayerMessage(Request& request);
Json UnreadMessages(Request& request);
Json MarkMessagesRead(Request& request);

/// The server's own messages: the configured announcements, and the referral rewards that wait to be collected.
Json Announcements(Request& request);
Json MarkAnnouncementRead(Request& request);

} // namespace server
