#include "screens/home/Autopromos.h"

#include "screens/home/HomePageScreen.h"
#include "ui/views/UIViewExtensions.h"

AutopromoTemplate autopromos::LightWheel() {
    return {"PushWin", "icons/light_wheel_gold", "Autopromo_Wheel_Title", "Autopromo_Wheel_Message",
            [](engine::SceneObject& banner, const engine::Button& button) {
                button.OnClick(banner, [] {
                    if (auto* home = UIViewExtensions::GetView<HomePageScreen>())
                        home->ButtonPushWin();
                });
            }};
}

AutopromoTemplate autopromos::Game(Edition edition) {
    return {edition.Title(),
            edition.IsScopa() ? "icons/broom" : "icons/cards",
            "Autopromo_Title_" + edition.Segment(),
            "Autopromo_Message_" + edition.Segment(),
            {}};
}
