/*
 * Builds the interface in a coroutine spread over many frames: the splash screen, the top bar, the
 * other views one by one, then the network loader. Listeners of IUILoader follow the progress
 * through its events, and the last event hands them the bootstrap so that they can end the step. A
 * view that throws is logged and passed over, whereas LoadView's catch does not cover the splash
 * screen.
 */
#include "ui/views/ViewBootstrap.h"

#include "engine/io/Picture.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "ui/popups/PopupManager.h"
#include "ui/topbar/TopBar.h"

#include <algorithm>
#include <stdexcept>

ViewBootstrap::ViewBootstrap(engine::SceneObject& canvas, ViewTemplate splashScreen,
                             std::vector<ViewTemplate> viewToLoad, engine::Item background)
    : canvas_(canvas), splashScreen_(std::move(splashScreen)), viewToLoad_(std::move(viewToLoad)),
      background_(std::move(background)) {}

void ViewBootstrap::Init() {
    CLog::Log("Game", "Initialising views");
    // The exchange clears the flag, so a second call writes the log line but starts no second
    // routine.
    if (std::exchange(canStart_, false))
        StartRoutine(Load());
}

// Belongs before Init: Load walks this list by index across frames, and a reorder on the way could
// skip one view and build another twice.
void ViewBootstrap::SetOrderAlphabetic() {
    std::ranges::stable_sort(viewToLoad_, {}, &ViewTemplate::name);
}

engine::Routine ViewBootstrap::Load() {
    // The splash screen's pictures are decoded side by side while the rest of it is built.
    engine::Picture::SetDecodingAhead(true);
    Instantiate(splashScreen_);
    // Nothing else holds up the splash screen's first frame.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    engine::Picture::SetDecodingAhead(false);
    EventSystem::Raise(&IUILoader::SplashScreenDrawn);
    PopupManager::Instance();
    const engine::Weak<TopBar> topBar = canvas_->CreateChild("TopBar").Add<TopBar>();
    topBar->SetBackground(background_);
    // The splash screen, which has none of the bar, came before it.
    topBar->Setup({});

    for (std::size_t index = 0; index < viewToLoad_.size(); ++index) {
        co_await engine::EndOfFrame();
        co_await engine::EndOfFrame();
        LoadView(index);
    }

    topBar->SetLoader(TopBar::CreateLoader(*canvas_));
    // Has an effect on the loader only after SetLoader, because ShowLoader passes over one that is
    // not set.
    topBar->ShowLoader(false);
    co_await engine::EndOfFrame();
    EventSystem::Raise(&IUILoader::ViewsLoadingComplete, *this);
}

void ViewBootstrap::Instantiate(const ViewTemplate& view) {
    if (!view.build)
        throw std::invalid_argument("The template \"" + view.name + "\" is empty");
    view.build(canvas_->CreateChild(view.name));
}

// A failure costs its own view and raises no event. With three views and a failure at index 1,
// listeners hear (0, 3) and (2, 3), so they cannot count on totalViews events.
void ViewBootstrap::LoadView(std::size_t index) {
    try {
        Instantiate(viewToLoad_[index]);
    } catch (const std::exception& error) {
        engine::Console::Error(
            fmt::format("viewToLoad[{}] caused an instantiation error, check wether its reference is "
                        "null or missing.\nException:\n{}",
                        index, error.what()));
        return;
    }
    EventSystem::Raise(&IUILoader::SingleViewLoaded, static_cast<int>(index), static_cast<int>(viewToLoad_.size()));
}
