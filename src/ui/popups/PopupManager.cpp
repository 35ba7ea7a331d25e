/*
 * Passes requests for popups on to the `PopupBehaviour` on the same object, which does the
 * drawing. The short forms of `Show` wrap their actions and end in the one that takes an added
 * message. Each request fetches the renderer first, and gives null when there is none. The
 * definitions are shared with the renderer as a constant list.
 */
#include "ui/popups/PopupManager.h"

#include "ui/popups/BackendPopups.h"
#include "ui/popups/StandardPopups.h"
#include "ui/popups/ViewPopupBehaviour.h"

// The flag is set only here, so a manager given its own list adds no renderer in `Awake`.
PopupManager::PopupManager() : PopupManager(PopupDataList::Load()) {
    builtIn_ = true;
}

PopupManager::PopupManager(PopupDataList dataList)
    : dataList_(std::make_shared<const PopupDataList>(std::move(dataList))) {}

void PopupManager::Awake() {
    Singleton::Awake();
    // A second manager that is not the registered instance stops here too, and gets no components.
    if (!builtIn_ || Existing() != this)
        return;
    // The popups are defined before the renderer that opens them by name is added.
    StandardPopups::Define();
    Object().Add<ViewPopupBehaviour>();
    Object().Add<BackendPopups>();
}

engine::Popup* PopupManager::Show(std::string_view popupName, PopupActions actions) {
    // The explicit `std::string` picks the overload with an added message; empty, it leaves a
    // dynamic message as it is.
    return Show(popupName, std::string(), std::move(actions));
}

engine::Popup* PopupManager::Show(std::string_view popupName, std::initializer_list<engine::Action> actions) {
    return Show(popupName, PopupActions(actions));
}

engine::Popup* PopupManager::Show(std::string_view popupName, engine::Action action) {
    return Show(popupName, PopupActions{std::move(action)});
}

engine::Popup* PopupManager::Show(std::string_view popupName, const std::string& additionalMessage,
                                  PopupActions actions) {
    PopupBehaviour* renderer = Renderer();
    return renderer ? renderer->Show(popupName, additionalMessage, std::move(actions)) : nullptr;
}

engine::Popup* PopupManager::Show(std::string_view popupName, const std::vector<std::string>& additionalText,
                                  PopupActions actions) {
    PopupBehaviour* renderer = Renderer();
    return renderer ? renderer->Show(popupName, additionalText, std::move(actions)) : nullptr;
}

engine::Popup* PopupManager::Show(const PopupData& popupData, PopupActions actions) {
    PopupBehaviour* renderer = Renderer();
    return renderer ? renderer->Show(popupData, std::move(actions)) : nullptr;
}

PopupBehaviour* PopupManager::Renderer() {
    // The weak reference empties when the renderer is destroyed, and the next call then looks for
    // another.
    if (popupBehaviour_)
        return popupBehaviour_.Get();

    popupBehaviour_ = Object().Get<PopupBehaviour>();
    // A renderer gets the list when it is first found, since it looks names up there.
    if (popupBehaviour_)
        popupBehaviour_->dataList = dataList_;
    else
        engine::Console::Warning(Object().Name() + " has no component of type PopupBehaviour attached to it!");
    return popupBehaviour_.Get();
}
