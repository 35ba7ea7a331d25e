#pragma once

#include "app/splash/LoadingBar.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/StartupEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewBootstrap.h"

/// The first view. It shows the start-up's progress, asks for the login and then chooses the first real screen: the
/// first run, the welcome for a player of the previous version, or the home page.
class SplashScreen : public Subscribed<ViewBase>,
                     public IBackendLoginResponse,
                     public IDataInitialiserResponse,
                     public IUILoader {
public:
    static constexpr const char* kName = "Splash";

    SplashScreen();

    void EnterScreen() override;

    void SingleViewLoaded(int index, int totalViews) override;
    void ViewsLoadingComplete(ViewBootstrap& bootstrap) override;
    void InitialisationComplete() override;
    void OnBackendLoginDataReceived(bool isOnline) override;

protected:
    void AwakeScreen() override;
    void Start() override;

private:
    void ShowFlavour() const;
    void ChooseNextScreen();
    bool IsNewPlayer() const;
    void StartOnboarding();
    static void StartTransition();

    std::optional<LoadingBar> loadingBar_;
    /// An account was known on this device before the login.
    bool hadAccount_ = false;
    /// The answer recurs at every reload of the account, but only the first one leads away from here.
    bool hasLoginAnswered_ = false;
};
