#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/world/WorldWidget.h"

namespace engine {

/// A picture on the table with a front and a back. A half turn about the vertical axis narrows it and swaps the face.
class Sprite : public WorldWidget {
public:
    /// `size` is in world units at scale 1.
    explicit Sprite(Vec2 size, int order = 0);

    /// The pickable sprite that is drawn topmost at that point.
    static Sprite* Pick(Vec2 worldPoint);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

    const Picture& Front() const { return front_; }
    const Picture& Back() const { return back_; }
    /// An empty or hidden face draws nothing.
    void SetFront(Picture picture) {
        front_ = std::move(picture);
        SceneObject::NoteChange();
    }
    void SetBack(Picture picture) {
        back_ = std::move(picture);
        SceneObject::NoteChange();
    }
    bool IsFrontVisible() const { return frontVisible_; }
    bool IsBackVisible() const { return backVisible_; }
    void SetFrontVisible(bool visible) {
        frontVisible_ = visible;
        SceneObject::NoteChange();
    }
    void SetBackVisible(bool visible) {
        backVisible_ = visible;
        SceneObject::NoteChange();
    }

    /// The strength, from 0 to 1, of the soft card shadow beneath it. Leave it 0 inside a pile.
    void SetShadow(float strength);

    bool IsPickable() const { return pickable_; }
    void SetPickable(bool pickable) { pickable_ = pickable; }

protected:
    void Place() override;
    bool MirrorsFromBehind() const override { return false; }

private:
    /// Square to the screen and upright on it, face up or down, and scaled alike across and down.
    bool IsUpright() const;

    Vec2 size_;
    Picture front_;
    Picture back_;
    Picture drawn_;
    bool frontVisible_ = true;
    bool backVisible_ = true;
    bool pickable_ = false;
    float lastScale_ = -1;
};

} // namespace engine
