#pragma once

#include "engine/views/Controls.h"
#include "engine/world/Sprite.h"
#include "foundation/util/TweenTransformParams.h"

namespace scopa {

/// Moves its object between two poses.
class Deck : public engine::Component {
public:
    void setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                       engine::Action whenFinished = {});

private:
    engine::Task move_;
};

/// A frame drawn round a table card, cut from the deck's atlas.
class Cornice : public engine::Sprite {
public:
    /// Frames that place of `desk`, as the child "cornice_<name>".
    static Cornice& CreateCornice(engine::SceneObject& desk, const std::string& name, engine::Vec3 position,
                                  engine::Vec3 scale, const engine::Picture& atlas);

    /// Cuts every frame of the scene anew from another deck.
    static void ChangeCornici(const engine::Picture& atlas);

    explicit Cornice(engine::Picture atlas);

    void setAtlasInformations(const engine::Picture& atlas) { atlas_ = atlas; }
    /// Falls back on the cell "Tcornice", and without that leaves the frame as it is.
    void setTexture(std::string_view cellName);
    void SetVisible(bool visible) { SetFrontVisible(visible); }
    void ResizeCornice(const engine::SceneObject& framed);
    void DestroyCornice() { Object().Destroy(); }

    std::string cardName = "TCornice";

protected:
    void Start() override { setTexture(cardName); }

private:
    engine::Picture atlas_;
};

/// Switches an animator's "show" off when its animation ends.
class ControlAnimationScopa : public engine::Component {
public:
    explicit ControlAnimationScopa(engine::Animator animator) : animator_(std::move(animator)) {}

    void EndAnimation() { animator_.Set("show", false); }

private:
    engine::Animator animator_;
};

/// Keeps its object across scene loads.
class DontDestroy : public engine::Component {
protected:
    void Awake() override;
};

/// Receives the messages of a hosting web page, which the app has no use for.
class MessageFromWebGL : public engine::Component {
public:
    void OnCloseInterstitialWebGL() {}
};

} // namespace scopa
