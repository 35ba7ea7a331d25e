#pragma once

#include "ui/views/ViewBase.h"

class AvatarFrameUI;

/// Shows the player's picture in a frame that they have just earned, and lets them adopt it.
class NewFrameScreen : public ViewBase {
public:
    NewFrameScreen() : ViewBase("rewards/result/NewFrameScreen.qml", {}) {}

    void EnterScreen() override;
    void LeaveScreen() override;
    void UpdateFrameLabel(std::string frameName);
    void UseFrame();

protected:
    void AwakeScreen() override;

private:
    engine::Weak<AvatarFrameUI> avatarFrameUI_;
    std::string newFrame_;
};
