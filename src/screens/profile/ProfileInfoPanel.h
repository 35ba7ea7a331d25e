#pragma once

#include "engine/views/View.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/ItemComponent.h"

struct StatisticsData;

/// The profile's statistics, choices and small print. Each edition's QML holds the parts that apply to its game.
class ProfileInfoPanel : public Subscribed<ItemComponent>, public IAccountStatusChangeCallback {
public:
    ProfileInfoPanel(engine::Item root, engine::View& panelView) : Subscribed(std::move(root)), panelView_(panelView) {}

    void UpdateData() const;
    void SetStatistics(const StatisticsData& statistics) const;
    /// Fetches the new account's statistics, if the panel is in view.
    void OnAccountStatusChange(const UserLogData& data) override;

private:
    void SetCardType() const;
    void SetPointsType() const;
    void SetGameType() const;

    engine::Weak<engine::View> panelView_;
};
