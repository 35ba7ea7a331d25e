#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/Item.h"
#include "foundation/events/IGlobalEvent.h"
#include "foundation/startup/CInitialiser.h"

class ViewBootstrap;

struct IUILoader : virtual IGlobalEvent {
    /// The splash screen's first frame has been drawn: what it does not show may start.
    virtual void SplashScreenDrawn() {}
    virtual void SingleViewLoaded(int /*index*/, int /*totalViews*/) {}
    /// Whoever answers this ends the step, with `bootstrap.Done()`.
    virtual void ViewsLoadingComplete(ViewBootstrap& /*bootstrap*/) {}
};

/// How to make one screen.
struct ViewTemplate {
    /// `ViewTemplate::Of<ShopScreen>("Shop")`; further arguments go to the screen's constructor.
    template <class Screen, class... Arguments>
    static ViewTemplate Of(std::string name, Arguments... arguments) {
        return {std::move(name), [arguments...](engine::SceneObject& object) { object.Add<Screen>(arguments...); }};
    }

    std::string name; ///< Of its scene object.
    std::function<void(engine::SceneObject&)> build;
};

/// The start-up step that builds the interface: the top bar, the splash view, every other view a few frames apart, and
/// the network loader.
class ViewBootstrap : public CInitialiser {
public:
    /// Everything is made under `canvas`. A `background` takes the place of the top bar's own.
    ViewBootstrap(engine::SceneObject& canvas, ViewTemplate splashScreen, std::vector<ViewTemplate> viewToLoad,
                  engine::Item background = {});

    void Init() override;
    void SetOrderAlphabetic();

private:
    engine::Routine Load();
    void Instantiate(const ViewTemplate& view);
    void LoadView(std::size_t index);

    engine::Weak<engine::SceneObject> canvas_;
    ViewTemplate splashScreen_;
    std::vector<ViewTemplate> viewToLoad_;
    engine::Item background_;
    bool canStart_ = true;
};
