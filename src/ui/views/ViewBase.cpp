/*
 * Ties a screen to its engine view and turns the view's signals into the screen's hooks. Awake
 * makes the view, connects the signals, and then runs the edition's hook, AwakeScreen and the
 * shadows in that order. From then on each show sets up the top bar and enters the screen, and
 * each hide leaves it.
 */
#include "ui/views/ViewBase.h"

#include "foundation/Edition.h"
#include "foundation/catalogues/CatalogueEntries.h"
#include "ui/shadows/ShadowHandler.h"
#include "ui/views/UIViewExtensions.h"

ViewBase::ViewBase(std::string qmlFile, TopBarItemsVisibility topBar) : qmlFile_(std::move(qmlFile)), topBar_(topBar) {}

ViewBase::ViewBase(std::string qmlFile) : qmlFile_(std::move(qmlFile)) {}

void ViewBase::Awake() {
    const std::string& name = Object().Name();
    if (topBar_)
        topBarInitialiser_.emplace(name, *topBar_);
    view_ = Add<engine::View>(engine::Route{ViewModel::kCategory, name}, qmlFile_);
    FollowView();
    SetupGameSegment();
    AwakeScreen();
    // Last, so that whatever AwakeScreen added to the object exists when the shadow parents are
    // looked for.
    SetupShadows();
}

void ViewBase::FollowView() {
    view_->showStarted.Connect(*this, [this] {
        // The bar is set up first, so a screen may still change it in EnterScreen.
        InitTopBar();
        EnterScreen();
    });
    view_->hideStarted.Connect(*this, [this] { LeaveScreen(); });
    view_->uncovered.Connect(*this, [this] { InitTopBar(); });
}

void ViewBase::SetupShadows() {
    if (auto parents = ShadowHandler::FindShadowParents(Object()); !parents.empty())
        Add<ShadowHandler>().Init(std::move(parents));
}

void ViewBase::SetupGameSegment() {
    if (Edition::Current().IsScopa())
        SetupGameSegmentScopa();
    else
        SetupGameSegmentBriscola();
}

void ViewBase::EnterScreen() {
    // The flag is set before the hook runs, so HasEnteredOnce() is already true inside
    // EnterScreenOnce.
    if (!std::exchange(enterScreenOnce_, true))
        EnterScreenOnce();
}

void ViewBase::InitTopBar() {
    if (topBarInitialiser_)
        topBarInitialiser_->Setup();
}

void ViewBase::OnClick(std::string_view buttonName, engine::Action action) {
    Find<engine::Button>(buttonName).OnClick(*this, std::move(action));
}

void ViewBase::FillList(const std::vector<std::shared_ptr<ListItemType>>& itemDB, const engine::List& itemsContainer,
                        std::string_view itemTemplate, const AddElementCallback& addElement,
                        std::string_view currentSelected) {
    // A first call with an empty list counts too: later calls add nothing.
    if (std::exchange(filled_, true))
        return;
    for (const auto& item : itemDB)
        if (item)
            addElement(*item, item->serverName == currentSelected, itemTemplate, itemsContainer);
}

// The first call collects the buttons and later ones reuse that list, so a button added to the
// view afterwards is not covered. With A interactable and B not, switching off and on again brings
// A back and leaves B off.
void ViewBase::SetButtonsEnabled(bool enabled) {
    if (!buttons_) {
        buttons_.emplace();
        for (const engine::Item& item : Root().Buttons()) {
            const auto button = item.As<engine::Button>();
            buttons_->push_back({button, button.IsInteractable()});
        }
    }
    for (ButtonState& state : *buttons_) {
        if (!enabled)
            state.interactable = state.button.IsInteractable();
        state.button.SetInteractable(enabled && state.interactable);
    }
}
