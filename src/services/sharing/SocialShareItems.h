#pragma once

#include "engine/views/Controls.h"

#include <optional>
#include <string>

/// One of the pictures that can be shared.
class SocialShareItem {
public:
    explicit SocialShareItem(engine::Item root) : root_(std::move(root)) {}
    virtual ~SocialShareItem() = default;

    /// Fills the picture with the player's data and gives the text to send with it, if it has one.
    virtual std::optional<std::string> Init() const = 0;
    const engine::Item& Root() const { return root_; }

protected:
    engine::Label Label(std::string_view name) const { return root_.Find<engine::Label>(name); }

private:
    engine::Item root_;
};

class SocialShareGameWin : public SocialShareItem {
public:
    using SocialShareItem::SocialShareItem;
    std::optional<std::string> Init() const override;
};

class SocialShareNewLevel : public SocialShareItem {
public:
    using SocialShareItem::SocialShareItem;
    std::optional<std::string> Init() const override;
};

class SocialShareNewFrame : public SocialShareItem {
public:
    using SocialShareItem::SocialShareItem;
    std::optional<std::string> Init() const override;
};

class SocialShareFortuneCookie : public SocialShareItem {
public:
    using SocialShareItem::SocialShareItem;
    std::optional<std::string> Init() const override;
};
