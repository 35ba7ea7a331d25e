#pragma once

#include "engine/views/Widget.h"
#include "foundation/events/ShareEvents.h"
#include "services/sharing/SocialShareItems.h"

#include <map>

/// Holds the share views, which are never on the screen.
class SocialShareViewComposer : public engine::Widget {
public:
    static constexpr int kPictureSide = 1080;

    SocialShareViewComposer();

    /// Fills that view, hides the others, and gives the view's text if it has one.
    std::optional<std::string> ComposeView(EShareView view) const;
    engine::Picture Render() const;

protected:
    void Awake() override;

private:
    std::map<EShareView, std::unique_ptr<SocialShareItem>> socialShareItems_;
};
