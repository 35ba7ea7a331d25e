#pragma once

#include "engine/core/Owner.h"

#include <string>

namespace platform {

/// What is handed over to be shared. Any member may be empty.
struct ShareContent {
    std::string text;
    std::string address;
    std::string jpg;
};

enum class ComposerResult { Unknown, NotAvailable, Cancelled, Done };

/// The device's ways of handing something to another app.
class ShareService {
public:
    virtual ~ShareService() = default;

    /// Calls back when the sheet has closed, whatever the player did with it.
    virtual void ShowSheet(ShareContent content, engine::Action onClosed) = 0;
    virtual void ShowFacebookComposer(ShareContent content, std::function<void(ComposerResult)> onClosed) = 0;
};

} // namespace platform
