/*
 * Implements the table's movable deck, its card frames and an object that outlives scene loads. A
 * frame keeps its own atlas picture and cuts its face from it by cell name, so changing decks
 * means replacing the atlas and then cutting again.
 */
#include "scopa/legacy/TableProps.h"

#include "cardtable/cards/CCard.h"
#include "engine/scene/Scene.h"

namespace scopa {
namespace {

constexpr int kFrameDepth = 60;

} // namespace

void Deck::setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                         engine::Action whenFinished) {
    // Both poses are copied into the step, since the tween goes on calling it after this method
    // has returned.
    const auto step = [this, from, to](float progress) {
        Object().SetPosition(engine::Lerp(from.position, to.position, progress));
        Object().SetRotation(engine::Slerp(from.rotation, to.rotation, progress));
        Object().SetLocalScale(engine::Lerp(from.localScale, to.localScale, progress));
    };
    // Puts the object in its starting pose at once, so it does not wait out the delay wherever it
    // was before.
    step(0);
    // Ends an earlier move first, so that two tweens do not drive the same object.
    move_.Stop();
    move_ = Tween({.duration = duration, .delay = delay}, step, std::move(whenFinished));
}

Cornice& Cornice::CreateCornice(engine::SceneObject& desk, const std::string& name, engine::Vec3 position,
                                engine::Vec3 scale, const engine::Picture& atlas) {
    engine::SceneObject& frame = desk.CreateChild("cornice_" + name);
    frame.SetLocalPosition(position);
    frame.SetLocalScale(scale);
    return frame.Add<Cornice>(atlas);
}

void Cornice::ChangeCornici(const engine::Picture& atlas) {
    for (Cornice* frame : engine::Scene::FindAll<Cornice>()) {
        // The atlas must be replaced before setTexture, which cuts from it.
        frame->setAtlasInformations(atlas);
        frame->setTexture(frame->cardName);
    }
}

Cornice::Cornice(engine::Picture atlas)
    : Sprite(CCard::kSize, CCard::kBaseOrder + kFrameDepth), atlas_(std::move(atlas)) {}

void Cornice::setTexture(std::string_view cellName) {
    const engine::Picture cell = CCard::cells.Cut(atlas_, CCard::cells.SpriteRect(cellName) ? cellName : "Tcornice");
    if (cell)
        SetFront(cell);
}

void Cornice::ResizeCornice(const engine::SceneObject& framed) {
    Object().SetLocalPosition(framed.LocalPosition());
    Object().SetLocalScale(framed.LocalScale());
}

void DontDestroy::Awake() {
    engine::Scene::KeepAcrossLoads(Object());
}

} // namespace scopa
