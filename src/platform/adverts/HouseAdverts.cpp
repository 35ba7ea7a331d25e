/*
 * Plays the part of an advert network with adverts drawn from the game's own QML. Each ad sends
 * its loading and showing through the network's `Answer`, so one `behaviour` governs them all, and
 * guards its callbacks so that none runs after it is destroyed. The ads also share the network's
 * counters and pause signal, which is why they hold a reference to it.
 */
#include "platform/adverts/HouseAdverts.h"

#include "engine/scene/Scene.h"
#include "engine/views/Popup.h"

namespace platform {
namespace {

constexpr const char* kRewardName = "video";

engine::SceneObject& CreateLastingObject(std::string name) {
    engine::SceneObject& object = engine::Scene::Create(std::move(name));
    engine::Scene::KeepAcrossLoads(object);
    return object;
}

} // namespace

class HouseAdverts::HouseAd : public Ad {
public:
    HouseAd(HouseAdverts& network, AdFormat format) : network_(network), format_(format) {}
    ~HouseAd() override {
        // The pointer is weak, so an object that has already gone is not destroyed twice.
        if (onScreen_)
            onScreen_->Destroy();
    }

    void Load() override {
        network_.Answer(Guard([this] { OnLoaded(); }), Guard([this] { loadFailed.Emit({1, "No advert to show"}); }));
    }

    bool IsReady() const override { return ready_; }

    void Show(const std::string& /*placement*/) override {
        // Showing uses up the loaded advert even if the display then fails. With `failingDisplays`
        // at 2, two calls fail and bring it to 0, and the third can succeed; a call without a
        // loaded advert counts too.
        const bool fails = !std::exchange(ready_, false) || network_.failingDisplays > 0;
        network_.failingDisplays = std::max(0, network_.failingDisplays - 1);
        const auto fail = Guard([this] { displayFailed.Emit({2, "The advert could not be shown"}); });
        // When the display must fail, both choices are `fail`, so it fails even while the network
        // is set to succeed.
        network_.Answer(fails ? engine::Action(fail) : Guard([this] { CoverScreen(); }), fail);
    }

private:
    void OnLoaded() {
        ready_ = true;
        // Loading again while the banner is up leaves it alone and does not advance the turn.
        if (format_ == AdFormat::Banner && !onScreen_) {
            onScreen_ = CreateLastingObject("Banner");
            onScreen_->Add<engine::Widget>("platform/adverts/BannerAdvert.qml", engine::Layer::System)
                .Root()
                .Set("turn", network_.shown_++);
        }
        loaded.Emit();
    }

    void CoverScreen() {
        onScreen_ = CreateLastingObject("Advert");
        auto& advert =
            onScreen_->Add<engine::Popup>("Advert", "platform/adverts/FullScreenAdvert.qml", engine::Layer::System);
        advert.Root().Set("turn", network_.shown_++);
        advert.Root().Set("rewarded", format_ == AdFormat::Rewarded);
        // The first action closes without a reward, the second goes through `OnWatched`.
        advert.SetActions({Guard([this] { closed.Emit(); }), Guard([this] { OnWatched(); })});
        network_.pausedChanged_.Connect(advert, [root = advert.Root()](bool paused) { root.Set("paused", paused); });
        advert.Show();
        displayed.Emit();
    }

    void OnWatched() {
        if (format_ == AdFormat::Rewarded)
            rewarded.Emit(kRewardName, 1);
        closed.Emit();
    }

    HouseAdverts& network_;
    AdFormat format_;
    bool ready_ = false;
    engine::Weak<engine::SceneObject> onScreen_;
};

void HouseAdverts::Initialise(const std::string& /*appKey*/, bool /*consent*/, std::function<void(bool)> onAnswer) {
    Answer([onAnswer] { onAnswer(true); }, [onAnswer] { onAnswer(false); });
}

std::unique_ptr<Ad> HouseAdverts::CreateAd(AdFormat format, const std::string& /*unitId*/) {
    return std::make_unique<HouseAd>(*this, format);
}

} // namespace platform
