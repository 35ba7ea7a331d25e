#pragma once

#include "foundation/scene/Singleton.h"
#include "ui/popups/PopupBehaviour.h"

/// Shows the named popups of assets/popups/, in the current language. Each `Show` gives the popup, to be kept in a
/// `Weak`, or null. Texts that a caller adds are markup: escape names and server messages in them.
///
///     PopupManager::Instance().Show("DeleteAccount", {nullptr, Guard([this] { Delete(); })});
class PopupManager : public Utilities::Singleton<PopupManager> {
public:
    /// With the app's list and renderer. It also shows the backend layer's own popups.
    PopupManager();
    /// With another list, shown by whichever `PopupBehaviour` is added to its object.
    explicit PopupManager(PopupDataList dataList);

    engine::Popup* Show(std::string_view popupName, PopupActions actions = {});
    engine::Popup* Show(std::string_view popupName, std::initializer_list<engine::Action> actions);
    engine::Popup* Show(std::string_view popupName, engine::Action action);
    /// The addition follows the message of a dynamic definition directly.
    engine::Popup* Show(std::string_view popupName, const std::string& additionalMessage, PopupActions actions);
    /// The texts go between the message and the buttons.
    engine::Popup* Show(std::string_view popupName, const std::vector<std::string>& additionalText,
                        PopupActions actions);
    /// Its texts are shown as they are.
    engine::Popup* Show(const PopupData& popupData, PopupActions actions = {});

protected:
    void Awake() override;

private:
    PopupBehaviour* Renderer();

    std::shared_ptr<const PopupDataList> dataList_;
    engine::Weak<PopupBehaviour> popupBehaviour_;
    bool builtIn_ = false;
};
