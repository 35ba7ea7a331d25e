#pragma once

#include "ui/legacy/GameScreenBase.h"

#include <map>

/// The older screen switcher, which makes each screen afresh and knows nothing of the flow.
class ScreenSystem : public engine::Component {
public:
    /// By screen type: adds that screen to a new object.
    using Templates = std::map<std::string, std::function<GameScreenBase&(engine::SceneObject&)>>;

    explicit ScreenSystem(Templates gameScreens, std::string startScreen = "SplashScreen")
        : gameScreens_(std::move(gameScreens)), startScreen_(std::move(startScreen)) {}

    /// Null until a switcher has started.
    static ScreenSystem* Instance() { return instance_.Get(); }

    /// A type that is not one of its screens is logged, and changes nothing.
    void ChangeScreen(const std::string& nextScreenType);
    const std::string& PreviousScreen() const { return previousScreen_; }
    GameScreenBase* CurrentScreen() const { return currentScreen_.Get(); }

protected:
    void Start() override;

private:
    void Enter(const std::string& type);

    static inline engine::Weak<ScreenSystem> instance_;

    Templates gameScreens_;
    std::string startScreen_;
    std::string previousScreen_;
    engine::Weak<GameScreenBase> currentScreen_;
};
