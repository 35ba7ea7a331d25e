/*
 * Adds the row before scrolling, so that the end of the list includes it.
 */
#include "multiplayer/chat/FillChatList.h"

void FillChatList::AddRowChat(const DataChatRow& line) const {
    content_.Add("multiplayer/chat/ChatRow.qml",
                 {{"mine", line.owner == OWNER::USER}, {"name", line.username}, {"message", line.message}});
    SetBottomPositionList();
}
