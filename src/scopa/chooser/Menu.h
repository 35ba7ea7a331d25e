#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/world/WorldWidget.h"
#include "scopa/chooser/NameMenu.h"

namespace scopa {

/// A menu that opens over the table. Its QML file has a `Motion` named "motion", which opens it and, reversed, closes
/// it.
class Menu : public engine::WorldWidget {
public:
    explicit Menu(std::string_view qmlFile, NameMenu name = NameMenu::RuntimeMenu);

    /// Shows or hides it. A runtime menu that is disabled is destroyed.
    void SetEnabled(bool enabled);
    void OpenMenu();
    /// It takes no more taps from now on.
    void CloseMenu();
    /// From the start of its opening to the end of its closing.
    bool isOpenMenu() const { return isOpen_; }

    /// Notes the menu that this one was opened directly over.
    void SetShowDirect(Menu& over) { lastMenu = over; }
    void ResetShowDirect() { lastMenu = nullptr; }
    bool showDirect() const { return lastMenu.Get() != nullptr; }

    std::string idMenu;
    engine::Weak<Menu> lastMenu;

protected:
    void Awake() override;

    virtual void Initialize() { InitLabelsLangauge(); }
    virtual void InitLabelsLangauge() {}
    virtual void OnOpenStart() { isOpen_ = true; }
    virtual void OnOpenEnd() {}
    virtual void OnCloseStart() {}
    virtual void OnCloseEnd();

private:
    NameMenu nameMenu_;
    engine::Animator motion_;
    bool isOpen_ = false;
};

namespace DecouplerMenu {

/// Makes a runtime menu at `place` and opens it.
template <class RuntimeMenu, class Data>
RuntimeMenu& InstantiateMenu(engine::SceneObject& place, const std::string& id, Data data) {
    RuntimeMenu& menu = place.CreateChild(id).Add<RuntimeMenu>(std::move(data));
    menu.idMenu = id;
    menu.OpenMenu();
    return menu;
}

} // namespace DecouplerMenu
} // namespace scopa
