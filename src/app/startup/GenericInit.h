#pragma once

#include "engine/scene/Component.h"

/// Keeps the session log, and notes in it every view that the player enters.
class GenericInit : public engine::Component {
protected:
    void Awake() override;
    void Update() override { CheckActiveFlowNode(); }
    void OnApplicationQuit() override;

private:
    void CheckActiveFlowNode();

    std::string lastNode_;
};

/// On Android, quits the app when nothing else wants the back key on the home page.
class ExitGame : public engine::Component {
protected:
    void Awake() override;
};
