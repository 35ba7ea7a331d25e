#pragma once

#include "platform/StandIn.h"
#include "platform/share/ShareService.h"

namespace platform {

/// Stands in for the share sheet: it saves the picture and the text in a folder of the data folder, says where, and
/// offers to copy the text. Facebook's composer is never available.
class TestShare : public ShareService, public StandIn {
public:
    static constexpr const char* kFolder = "Shared";

    TestShare() : StandIn("share") {}

    void ShowSheet(ShareContent content, engine::Action onClosed) override;
    void ShowFacebookComposer(ShareContent content, std::function<void(ComposerResult)> onClosed) override;

private:
    void OpenSheet(const ShareContent& content, const engine::Action& onClosed);
};

} // namespace platform
