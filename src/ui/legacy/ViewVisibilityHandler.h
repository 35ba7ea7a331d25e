#pragma once

#include "engine/views/View.h"

/// Shows and hides named views outside the flow.
class ViewVisibilityHandler : public engine::Component {
public:
    enum class Visibility { Show, Hide, InstantShow, InstantHide };

    struct View {
        /// Looked up by its name while it is empty.
        engine::Weak<engine::View> view;
        std::string viewName;
        Visibility visibility = Visibility::Show;
    };

    explicit ViewVisibilityHandler(std::vector<View> views) : views_(std::move(views)) {}

    /// Without `canChangeSelf`, passes over the view on the handler's own object or its parent.
    void ChangeVisibility(bool canChangeSelf = false);
    void ChangeVisibilitySelf() { ChangeVisibility(true); }
    /// Names each entry after its view.
    void SetNames();

private:
    std::vector<View> views_;
};

/// Shows the view on its object a moment after it is asked to, without animation or callbacks.
class ForceInstantShow : public engine::Component {
public:
    explicit ForceInstantShow(float delay = 0.4F) : delay_(delay) {}

    void DelayInstantShow();
    void ApplyInstantShow();

private:
    float delay_;
};
