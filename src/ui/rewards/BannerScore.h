#pragma once

#include "ui/ItemComponent.h"

class GroupAnimator;

/// The result view's banner: a picture, the verdict and the score. It sweeps in when it starts.
class BannerScore : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "ui/rewards/BannerScore.qml";

    using ItemComponent::ItemComponent;

    /// Takes the place of the ribbon.
    void SetBanner(const engine::Picture& picture) { Find<engine::Image>("banner").SetPicture(picture); }
    void SetMessage(std::string_view markup) { Find<engine::Label>("message").SetMarkup(markup); }
    void SetScore(std::string_view markup) { Find<engine::Label>("score").SetMarkup(markup); }
    void PlayAnimation();

protected:
    void Awake() override;
    void Start() override { PlayAnimation(); }

private:
    engine::Weak<GroupAnimator> groupAnimator_;
};
