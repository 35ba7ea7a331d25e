/*
 * Opens and closes the session log, records changes of the active view, and handles the Android
 * back key.
 */
#include "app/startup/GenericInit.h"

#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/views/Flow.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

void GenericInit::Awake() {
    CLog::StartSession();
}

void GenericInit::OnApplicationQuit() {
    CLog::EndSession();
    GlobalsManager::Debug().ResetData();
}

void GenericInit::CheckActiveFlowNode() {
    std::string node = engine::Flow::ActiveNode();
    // Checked at every update, so an unchanged node must be skipped to get one log line per
    // change.
    if (node.empty() || node == lastNode_)
        return;
    lastNode_ = std::move(node);
    CLog::Log("Game", "Entering " + lastNode_);
}

void ExitGame::Awake() {
    if (engine::Device::GetPlatform() != engine::Device::Platform::Android)
        return;
    engine::Input::OnBackKey(*this, engine::Layer::Backdrop, [] {
        // Returning false leaves the key unhandled on every page but the home page.
        if (!engine::Flow::IsAt("HomePage"))
            return false;
        CLog::Log("Game", "Quitting...");
        engine::Application::Quit();
        return true;
    });
}
