#pragma once

#include "engine/views/Controls.h"
#include "services/messages/RemoteMessageReceiver.h"
#include "ui/ItemComponent.h"

/// One player, as a row of a `ScrollList`. Each of its three buttons appears once it has been set up.
class OpponentItem : public ItemComponent, public OpponentReceiver {
public:
    static constexpr const char* kQmlFile = "screens/social/OpponentItem.qml";
    using OptionsAction = std::function<void(const engine::Item& button, OpponentItem& row)>;

    using ItemComponent::ItemComponent;

    void UpdateVisuals(const OpponentData& opponent) override;
    const OpponentData& ToOpponentData() const { return data_; }
    /// Shows the online state, which a row otherwise leaves out.
    void UpdateOnlineStatus(bool online);

    /// An inactive button is greyed. An active one without an action only states a fact, such as "Added".
    void SetFavouriteButton(bool active, std::string_view key, engine::Action action = {});
    void SetBlockedButton(bool active, std::string_view key, engine::Action action = {});
    void SetOptionsButton(OptionsAction action);
    /// While off, the buttons do nothing.
    void Enable(bool enabled) { isEnabled_ = enabled; }

    void DoFavouriteAction() const { Run(onFavouriteCallback_); }
    void DoBlockedAction() const { Run(onBlockedCallback_); }
    void DoOptionsAction() const { Run(onOptionsCallback_); }

protected:
    void Awake() override;

private:
    void ShowButton(std::string_view name, bool active, std::string_view key, bool acts) const;
    /// By value, because an action may replace itself.
    void Run(engine::Action action) const;

    OpponentData data_;
    engine::Action onFavouriteCallback_;
    engine::Action onBlockedCallback_;
    engine::Action onOptionsCallback_;
    bool isEnabled_ = true;
};
