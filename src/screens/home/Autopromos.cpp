/*
 * Describes each promotion as data plus a callback that wires the tap once a banner exists, so a
 * template can be stored and shown repeatedly.
 */
#include "screens/home/Autopromos.h"

#include "app/links/WebLinkOpenerEditorExtension.h"
#include "engine/scene/SceneObject.h"
#include "rewards/lightwheel/AutopromoPushWin.h"

AutopromoTemplate autopromos::LightWheel() {
    return {"PushWin", "icons/light_wheel_gold", "Autopromo_Wheel_Title", "Autopromo_Wheel_Message",
            [](engine::SceneObject& banner, const engine::Button& button) {
                auto& promo = banner.Add<AutopromoPushWin>();
                // The component sits on the banner itself and is also the handler's owner, so the
                // captured reference refers to this banner's own promo.
                button.OnClick(promo, [&promo] { promo.GotoPushWin(); });
            }};
}

AutopromoTemplate autopromos::Game(Edition edition) {
    return {edition.Title(), edition.IsScopa() ? "icons/broom" : "icons/cards", "Autopromo_Title_" + edition.Segment(),
            "Autopromo_Message_" + edition.Segment(),
            [edition](engine::SceneObject& banner, const engine::Button& button) {
                // Captured by value, because the tap comes long after Game has returned.
                button.OnClick(banner, [edition] { WebLinkOpenerEditorExtension().OpenStorePage(edition.Segment()); });
            }};
}
