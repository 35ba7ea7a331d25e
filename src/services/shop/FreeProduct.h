#pragma once

#include "backend/contract/ResponseType.h"
#include "ui/ItemComponent.h"

class BCGSData;
class ButtonActionOnVideoReward;
struct EventResponseData;

/// The shop's free spot: gems for a rewarded video, then closed until a time that the backend sets. It shows the reward
/// and the unlock time of `ShopViewModel`, whenever those arrive. Its item is a FreeProduct.qml.
class FreeProduct : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    bool IsAvailable() const;

protected:
    void Awake() override;
    void Update() override;

private:
    int GetFreeItem();
    void ProcessResponse(ResponseType result, const EventResponseData* answer);
    void CloseUntilUnlockTime(const BCGSData& answer);

    engine::Weak<ButtonActionOnVideoReward> button_;
    /// From the redeem until an answer says when the spot opens again.
    bool held_ = false;
};
