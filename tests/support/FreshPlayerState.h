#pragma once

#include "foundation/Edition.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

/// As a member of an `EngineTest` fixture, gives each test a new player with the real catalogues, an empty bus and
/// session log, and the Briscola edition.
class FreshPlayerState {
public:
    FreshPlayerState() {
        Forget();
        CLog::StartSession();
    }

    FreshPlayerState(const FreshPlayerState&) = delete;
    FreshPlayerState& operator=(const FreshPlayerState&) = delete;
    ~FreshPlayerState() { Forget(); }

private:
    static void Forget() {
        EventSystem::Reset();
        GlobalsManager::ResetState();
        CLog::SetSettings(std::nullopt);
        Edition::SetCurrent(Edition(Edition::Game::Briscola));
    }
};
