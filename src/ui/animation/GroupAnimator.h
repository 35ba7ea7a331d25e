#pragma once

#include "ui/ItemComponent.h"

/// Plays together the `Motion`s among an item, its children and its grandchildren.
class GroupAnimator : public ItemComponent {
public:
    explicit GroupAnimator(engine::Item root, bool playOnAwake = false)
        : ItemComponent(std::move(root)), playOnAwake_(playOnAwake) {}

    void Play(bool reverse = false);
    /// Puts each at its start.
    void Hide();
    /// Plays backwards those that were collected before.
    void InstantHideAll();
    /// Collects them afresh.
    const std::vector<engine::Animator>& GetAnimators();

protected:
    void Awake() override;

private:
    const std::vector<engine::Animator>& Collected() { return animators_.empty() ? GetAnimators() : animators_; }
    void Collect(const engine::Item& item, int levelsBelow);

    bool playOnAwake_;
    std::vector<engine::Animator> animators_;
};
