/*
 * Takes a menu through opening and closing. OpenMenu and CloseMenu start the motion, whose end
 * event then leads to OnOpenEnd or OnCloseEnd; the latter hides the menu and, for a runtime menu,
 * destroys its object.
 */
#include "scopa/chooser/Menu.h"

namespace scopa {
namespace {

/// Over every card and counter.
constexpr int kMenuOrder = 3200;

} // namespace

Menu::Menu(std::string_view qmlFile, NameMenu name)
    : WorldWidget(qmlFile, kMenuOrder), nameMenu_(name), motion_(Find<engine::Animator>("motion")) {}

void Menu::Awake() {
    WorldWidget::Awake();
    motion_.OnEvent(*this, [this](const std::string& event) {
        if (event == "played")
            OnOpenEnd();
        else if (event == "reversed")
            OnCloseEnd();
    });
    Initialize();
}

void Menu::SetEnabled(bool enabled) {
    SetShown(enabled);
    Root().SetEnabled(enabled);
    if (!enabled && nameMenu_ == NameMenu::RuntimeMenu)
        Object().Destroy();
}

void Menu::OpenMenu() {
    SetEnabled(true);
    OnOpenStart();
    motion_.Play();
}

void Menu::CloseMenu() {
    Root().SetEnabled(false);
    OnCloseStart();
    motion_.Play(true);
}

void Menu::OnCloseEnd() {
    // Cleared before SetEnabled, which can destroy the object that holds this menu.
    isOpen_ = false;
    SetEnabled(false);
}

} // namespace scopa
