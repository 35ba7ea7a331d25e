/*
 * Finds screens and view models for code that holds no reference to them. Screens are gathered
 * afresh from the engine's views on every call, while the models sit in one store under their
 * kName.
 */
#include "ui/views/UIViewExtensions.h"

#include "engine/core/Service.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewModels.h"

#include <algorithm>
#include <map>

namespace {

class ViewModelStore {
public:
    ViewModelStore() {
        // A model must be added here to be found: GetViewModel<T>() without arguments dereferences
        // the result unchecked.
        Add<WinLoseViewModel>();
        Add<EndMatchViewModel>();
        Add<ChestRewardViewModel>();
        Add<SettingsViewModel>();
        Add<ShopViewModel>();
        Add<HomepageViewModel>();
    }

    ViewModel* Find(std::string_view name) const {
        const auto found = models_.find(name);
        return found == models_.end() ? nullptr : found->second.get();
    }

private:
    template <class T>
    void Add() {
        models_[T::kName] = std::make_unique<T>();
    }

    std::map<std::string_view, std::unique_ptr<ViewModel>> models_;
};

} // namespace

std::vector<ViewBase*> UIViewExtensions::Screens() {
    std::vector<ViewBase*> screens;
    for (const engine::View* view : engine::View::All())
        if (auto* screen = view->Object().Get<ViewBase>())
            screens.push_back(screen);
    // Both groups keep their order among themselves: with A hidden, B open and C open, the result
    // is B, C, A.
    std::stable_partition(screens.begin(), screens.end(), [](const ViewBase* screen) { return screen->IsOpen(); });
    return screens;
}

ViewModel* UIViewExtensions::FindViewModel(std::string_view category, std::string_view name) {
    // Another category gives null without a look at the store.
    return category == ViewModel::kCategory ? engine::Service<ViewModelStore>().Find(name) : nullptr;
}

bool UIViewExtensions::IsVisible(std::string_view viewName) {
    const engine::View* view = engine::View::Named(viewName);
    return view && view->IsOpen();
}
