/*
 * Plays or rewinds a group of animators as one. The list is gathered at first use and then kept,
 * so items added later are missed until `GetAnimators` is called.
 */
#include "ui/animation/GroupAnimator.h"

#include "engine/views/Animators.h"

void GroupAnimator::Awake() {
    if (playOnAwake_)
        Play();
}

void GroupAnimator::Play(bool reverse) {
    for (const engine::Animator& animator : Collected())
        animator.Play(reverse);
}

void GroupAnimator::Hide() {
    for (const engine::Animator& animator : Collected())
        animator.Rewind();
}

void GroupAnimator::InstantHideAll() {
    for (const engine::Animator& animator : animators_)
        animator.Play(true);
}

const std::vector<engine::Animator>& GroupAnimator::GetAnimators() {
    animators_.clear();
    Collect(Root(), 2);
    return animators_;
}

// Depth first, with a parent ahead of its children. An animator's own children are searched too,
// and from the root a depth of 2 ends at the grandchildren.
void GroupAnimator::Collect(const engine::Item& item, int levelsBelow) {
    if (engine::IsAnimator(item))
        animators_.push_back(item.As<engine::Animator>());
    if (levelsBelow > 0)
        for (const engine::Item& child : item.Children())
            Collect(child, levelsBelow - 1);
}
