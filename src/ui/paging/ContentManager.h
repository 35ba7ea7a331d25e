#pragma once

#include "ui/ItemComponent.h"

struct PagingOptions {
    /// Turns the page by itself, while the dots show the time left.
    bool useTimer = false;
    /// A swipe does not wrap past the first or last page; the buttons still do.
    bool isLimitedSwipe = false;
    float autoMoveTime = 5;
    float swipeThreshold = 50;
};

/// Shows one page at a time, turned by arrows, a swipe or a timer. The pages are the children of a PagedContent.qml.
class ContentManager : public ItemComponent {
public:
    explicit ContentManager(engine::Item root, PagingOptions options = {})
        : ItemComponent(std::move(root)), options_(options) {}

    void NextContent() { Turn(1); }
    void PreviousContent() { Turn(-1); }
    /// Does nothing for a page that does not exist.
    void SetCurrentIndex(int index);
    int CurrentIndex() const { return currentIndex_; }
    /// The timer's tick, once a second.
    void AutoMoveContent();

protected:
    void Start() override;

private:
    int PageCount() const { return static_cast<int>(contentPanels_.size()); }
    void Turn(int direction);
    void Swipe(float distance);
    void ShowContent();
    void UpdateDots();
    void SmoothFill(const engine::Item& dot, float targetFill, float duration);

    PagingOptions options_;
    std::vector<engine::Item> contentPanels_;
    std::vector<engine::Item> dots_;
    float timer_ = 0;
    int currentIndex_ = 0;
};
