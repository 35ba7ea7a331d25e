#pragma once

#include <functional>
#include <string_view>
#include <vector>

class ViewBase;

/// The base of the records in ViewModels.h. Each exists once and keeps its values for the whole run.
struct ViewModel {
    static constexpr const char* kCategory = "HomePage";

    virtual ~ViewModel() = default;
};

/// Reaches a screen or a view model from anywhere.
namespace UIViewExtensions {

/// Every screen: those whose view is open, then the others.
std::vector<ViewBase*> Screens();

/// The first screen that is a `T` and passes the predicate, an open one before a hidden one; null when there is none.
template <class T>
T* GetView(const std::function<bool(const T&)>& predicate = {}) {
    for (ViewBase* screen : Screens())
        if (auto* match = dynamic_cast<T*>(screen); match && (!predicate || predicate(*match)))
            return match;
    return nullptr;
}

/// Null for a view that has none.
ViewModel* FindViewModel(std::string_view category, std::string_view name);

/// Null when that view's model is not a `T`.
template <class T>
T* GetViewModel(std::string_view category, std::string_view name) {
    return dynamic_cast<T*>(FindViewModel(category, name));
}

/// The one model of that type, which exists even while its view does not.
template <class T>
T& GetViewModel() {
    return *GetViewModel<T>(T::kCategory, T::kName);
}

bool IsVisible(std::string_view viewName);

} // namespace UIViewExtensions
