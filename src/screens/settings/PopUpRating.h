#pragma once

#include "engine/views/Popup.h"
#include "services/messages/RemoteMessageReceiver.h"

/// Asks for one to five stars. Five lead to the store's page; fewer ask what could be better.
class PopUpRating : public engine::Component, public RemoteMessageReceiver {
public:
    static constexpr int kMostStars = 5;

    /// Makes "PopupRating" known to `engine::Popup::Get`.
    static void Define();

    explicit PopUpRating(engine::Popup& ratePopup) : ratePopup_(ratePopup) {}

    void SetDataMessage(std::shared_ptr<RemoteMessageType> message) override;

    void PressStarButton(int stars);
    void PressBtSendContinue();
    void PressBtDecline();
    void ClosePopUp();

protected:
    void Awake() override;

private:
    enum class Page { Stars, Feedback, Thanks };

    void TurnTo(Page page);
    void SendRating(const std::string& feedback) const;

    engine::Weak<engine::Popup> ratePopup_;
    std::shared_ptr<RemoteMessageType> data_ = std::make_shared<RemoteMessageType>();
    Page page_ = Page::Stars;
    int currentRate_ = 0;
};
