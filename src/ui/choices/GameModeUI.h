#pragma once

#include "foundation/events/PlayerEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/ItemComponent.h"

/// The rule variant above the match length, on a `Label`. It follows them and the language by itself.
class GameModeUI : public Subscribed<ItemComponent>, public IRulesChange {
public:
    using Subscribed::Subscribed;

    void UpdateUI();
    void OnRulesChanged(const std::string&, const std::string&) override { UpdateUI(); }

protected:
    void Awake() override;
};
