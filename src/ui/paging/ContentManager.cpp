/*
 * Arrows, swipes and the timer all end in `SetCurrentIndex`, which shows the page, restarts the
 * countdown and animates the dots. `Start` fills the pages and the dots as parallel lists, one dot
 * for each page, and the rest of the code relies on their equal length.
 */
#include "ui/paging/ContentManager.h"

#include <cmath>

namespace {

constexpr float kFillSeconds = 0.5F;

} // namespace

void ContentManager::Start() {
    Find<engine::Button>("nextPage").OnClick(*this, [this] { NextContent(); });
    Find<engine::Button>("previousPage").OnClick(*this, [this] { PreviousContent(); });
    Root().On("swiped", *this, [this](const engine::Value::List& values) { Swipe(values.at(0).AsFloat()); });

    contentPanels_ = Find("pages").Children();
    for (int page = 0; page < PageCount(); ++page)
        dots_.push_back(Find("dots").Create("ui/paging/PageDot.qml"));
    ShowContent();
    if (options_.useTimer)
        InvokeRepeating("AutoMoveContent", 1, 1, [this] { AutoMoveContent(); });
}

void ContentManager::SetCurrentIndex(int index) {
    if (index < 0 || index >= PageCount())
        return;
    currentIndex_ = index;
    ShowContent();
    UpdateDots();
}

void ContentManager::Turn(int direction) {
    // Adding the count keeps the left side from going negative: back from page 0 of 3 gives (0 + 3
    // - 1) % 3 = 2. The check above avoids a division by zero.
    if (PageCount() > 0)
        SetCurrentIndex((currentIndex_ + PageCount() + direction) % PageCount());
}

void ContentManager::Swipe(float distance) {
    if (std::abs(distance) <= options_.swipeThreshold)
        return;
    // A positive distance goes back a page.
    const int direction = distance > 0 ? -1 : 1;
    // At either end the limited swipe asks for a page out of range, which `SetCurrentIndex`
    // ignores.
    if (options_.isLimitedSwipe)
        SetCurrentIndex(currentIndex_ + direction);
    else
        Turn(direction);
}

void ContentManager::AutoMoveContent() {
    // With 5 seconds a page, four ticks leave 4, 3, 2 and 1, and the fifth turns the page.
    timer_ -= 1;
    if (timer_ <= 0)
        NextContent();
    else
        UpdateDots();
}

void ContentManager::ShowContent() {
    for (std::size_t page = 0; page < contentPanels_.size(); ++page) {
        const bool isCurrent = static_cast<int>(page) == currentIndex_;
        contentPanels_[page].SetVisible(isCurrent);
        dots_[page].Set("current", isCurrent);
        dots_[page].Set("fill", isCurrent ? 1 : 0);
    }
    timer_ = options_.autoMoveTime;
}

void ContentManager::UpdateDots() {
    // Ends the fills still running, so that two tweens do not set the same dot.
    StopAllTweens();
    for (const engine::Item& dot : dots_)
        SmoothFill(dot, options_.autoMoveTime > 0 ? timer_ / options_.autoMoveTime : 1, kFillSeconds);
}

void ContentManager::SmoothFill(const engine::Item& dot, float targetFill, float duration) {
    Tween({.duration = duration}, [dot, targetFill, start = dot.Get("fill").AsFloat()](float progress) {
        dot.Set("fill", engine::Lerp(start, targetFill, progress));
    });
}
