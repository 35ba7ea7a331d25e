#pragma once

#include "engine/scene/Component.h"
#include "foundation/player/DebugSettings.h"
#include "foundation/player/UserGlobals.h"
#include "foundation/player/UserSettings.h"

/// The way to the player's three state objects. They are made at first use and last for the whole run, full reloads
/// included, whether or not this component is in the scene.
///
///     GlobalsManager::Settings().SetCurrency1(coins);
class GlobalsManager : public engine::Component {
public:
    static UserGlobals& Globals();
    static UserSettings& Settings();
    static DebugSettings& Debug();

    /// The component of the loaded scene; null while there is none, as during a reload.
    static GlobalsManager* Instance();

    /// Puts the three objects, `CGlobals` and `CUser` back as they are at the start of the process. References to the
    /// old objects are void afterwards.
    static void ResetState();

protected:
    void Awake() override;
};
