/*
 * Holds the player's state objects in one block that the first accessor call builds, apart from
 * the scene component, which is tracked only by a weak reference.
 */
#include "foundation/player/GlobalsManager.h"

#include "foundation/player/CGlobals.h"
#include "foundation/player/CUser.h"

namespace {

struct PlayerState {
    UserGlobals globals{Catalogues::Load()};
    UserSettings settings;
    DebugSettings debug;
};

std::unique_ptr<PlayerState> playerState;
engine::Weak<GlobalsManager> instance;

PlayerState& State() {
    if (!playerState) {
        // Loading the catalogues can throw; the pointer then stays null and the next accessor call
        // tries again.
        playerState = std::make_unique<PlayerState>();
    }
    return *playerState;
}

} // namespace

UserGlobals& GlobalsManager::Globals() {
    return State().globals;
}

UserSettings& GlobalsManager::Settings() {
    return State().settings;
}

DebugSettings& GlobalsManager::Debug() {
    return State().debug;
}

GlobalsManager* GlobalsManager::Instance() {
    return instance.Get();
}

void GlobalsManager::ResetState() {
    // Nothing is rebuilt here: the next accessor call makes the fresh objects.
    playerState.reset();
    CGlobals::ResetToDefaults();
    CUser::ResetToDefaults();
}

void GlobalsManager::Awake() {
    instance = this;
}
