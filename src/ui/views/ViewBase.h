#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/views/View.h"
#include "ui/topbar/TopBarInitialiser.h"

#include <optional>

struct ListItemType;

/// The base of every screen. It makes the screen's view, enters it when the flow shows it and leaves it when the flow
/// hides it. A screen that answers bus events derives from `Subscribed<ViewBase>`.
///
///     class MenuPageScreen : public ViewBase {
///     public:
///         MenuPageScreen() : ViewBase("screens/settings/MenuPageScreen.qml", {.ShowBack = true}) {}
///
///     protected:
///         void AwakeScreen() override { OnClick("invite", [this] { InviteFriend(); }); }
///     };
class ViewBase : public engine::Component {
public:
    using AddElementCallback = std::function<void(const ListItemType& item, bool selected,
                                                  std::string_view itemTemplate, const engine::List& container)>;

    /// `qmlFile` is a path under src/, and its root the kit's `View`. The view takes the name of the screen's object,
    /// which main/Views.cpp gives it, and ("UI", that name) is its route.
    ViewBase(std::string qmlFile, TopBarItemsVisibility topBar);
    /// A screen that leaves the top bar as it finds it.
    explicit ViewBase(std::string qmlFile);

    // The view exists from the first hook on, not yet in the constructor.

    engine::View& View() const { return *view_; }
    const engine::Item& Root() const { return view_->Root(); }
    /// Showing or visible.
    bool IsOpen() const { return view_ && view_->IsOpen(); }

    template <class Handle = engine::Item>
    Handle Find(std::string_view name) const {
        return Root().Find<Handle>(name);
    }

    virtual engine::List GetListContainer() const { return {}; }
    /// A screen with a list shows the chosen item here.
    virtual void SetPreviewFrame(const engine::Picture& /*picture*/, const std::string& /*itemName*/) {}

    /// An override calls this one first.
    virtual void EnterScreen();
    virtual void LeaveScreen() {}
    /// Runs before every `EnterScreen`, and again when an overlay above the view has gone.
    virtual void InitTopBar();

    /// Null for a screen that leaves the bar alone.
    ::TopBarInitialiser* TopBarInitialiser() { return topBarInitialiser_ ? &*topBarInitialiser_ : nullptr; }

    /// Runs the hook of the app's edition.
    void SetupGameSegment();

    /// Calls `addElement` for every entry, the first time only. The list sizes itself to what was added.
    void FillList(const std::vector<std::shared_ptr<ListItemType>>& itemDB, const engine::List& itemsContainer,
                  std::string_view itemTemplate, const AddElementCallback& addElement,
                  std::string_view currentSelected);

    /// Switches every button of the view off, or back to what it was before.
    void SetButtonsEnabled(bool enabled);

protected:
    void Awake() final;

    virtual void SetupGameSegmentScopa() {}
    virtual void SetupGameSegmentBriscola() {}
    /// Once, after the edition's hook: bind the buttons and add the widgets here.
    virtual void AwakeScreen() {}
    virtual void EnterScreenOnce() {}

    void OnClick(std::string_view buttonName, engine::Action action);

    /// Adds a widget's component to the screen's object.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return Object().Add<T>(std::forward<Arguments>(arguments)...);
    }

    bool HasEnteredOnce() const { return enterScreenOnce_; }

private:
    struct ButtonState {
        engine::Button button;
        bool interactable;
    };

    void FollowView();
    void SetupShadows();

    std::string qmlFile_;
    std::optional<TopBarItemsVisibility> topBar_;
    std::optional<::TopBarInitialiser> topBarInitialiser_;
    engine::Weak<engine::View> view_;
    std::optional<std::vector<ButtonState>> buttons_;
    bool filled_ = false;
    bool enterScreenOnce_ = false;
};
