#pragma once

#include "engine/views/Controls.h"
#include "multiplayer/chat/DataChatRow.h"

#include <deque>

/// The rows of the in-game chat: the user's on the right, the opponent's on the left, the newest in view.
class FillChatList {
public:
    using OWNER = ChatOwner;

    explicit FillChatList(engine::List content) : content_(std::move(content)) {}

    void AddRowChat(const DataChatRow& line) const;
    void CleanList() const { content_.Clear(); }
    void SetBottomPositionList() const { content_.ScrollToEnd(); }

    /// Received and not yet shown, oldest first.
    std::deque<DataChatRow> listDataChatRow;

private:
    engine::List content_;
};
