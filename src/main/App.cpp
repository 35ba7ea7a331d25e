/*
 * Chooses the backend once and wires start-up around it: a server address gives an HTTP transport,
 * an empty one the backend that runs in the process. The cloud client takes ownership of the
 * transport, while a listener keeps a reference to it and prepares it once the splash screen is
 * drawn. What the embedded backend reports about its database is left in static fields of the
 * connection checker. The scenes are defined last, and loading the intro builds it from the
 * outside services.
 */
#include "main/App.h"

#include "app/connection/ConnectionStatusChecker.h"
#include "app/startup/SceneLoaderAdditive.h"
#include "foundation/events/EventSystem.h"
#include "main/EmbeddedTransport.h"
#include "main/OutsideServices.h"
#include "main/Scenes.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "platform/cloud/CloudClient.h"
#include "ui/views/ViewBootstrap.h"

namespace {

std::unique_ptr<platform::CloudTransport> MakeTransport(const AppOptions& options) {
    if (!options.serverUrl.empty())
        return platform::MakeHttpTransport(options.serverUrl);
    const std::filesystem::path& folder = options.runtime.dataFolder;
    return MakeEmbeddedTransport(
        folder, options.embeddedConfig,
        [folder](platform::SaveProblem problem) {
            // The lambda holds its own copy of the folder, because it can run after this function
            // has returned.
            ConnectionStatusChecker::unreadableDatabase = (folder / "server.db").string();
            ConnectionStatusChecker::databaseProblem = problem;
        },
        [](const platform::DroppedChanges& dropped) { ConnectionStatusChecker::droppedChanges = dropped; });
}

} // namespace

/// Once the splash screen is on show, the backend opens what it keeps, so that the first call need not wait for it.
class TransportPreparer : public IUILoader {
public:
    explicit TransportPreparer(platform::CloudTransport& transport) : transport_(transport) {
        EventSystem::Subscribe(this);
    }
    TransportPreparer(const TransportPreparer&) = delete;
    TransportPreparer& operator=(const TransportPreparer&) = delete;
    ~TransportPreparer() override { EventSystem::Unsubscribe(this); }

    void SplashScreenDrawn() override { transport_.Prepare(); }

private:
    platform::CloudTransport& transport_;
};

App::App(const AppOptions& options) : runtime_(options.runtime) {
    Edition::SetCurrent(options.edition);
    auto transport = MakeTransport(options);
    // Made while `transport` still owns the object; the reference stays good after the move below,
    // which hands over the pointer and leaves the object in place. `preparer_` is declared after
    // `cloud_`, so it is destroyed, and unsubscribes, first.
    preparer_ = std::make_unique<TransportPreparer>(*transport);
    cloud_ = std::make_unique<platform::CloudClient>(std::move(transport));
    MultiplayerScreen::hasServer = !options.serverUrl.empty();
    outside_ = std::make_unique<OutsideServices>();

    // `outside_` is read when the scene is built, so it has to be filled before the intro is
    // loaded. A reload gets the same services again.
    engine::Scene::Define(kIntroScene, [this] { BuildIntro(*outside_); });
    engine::Scene::Define(kBootIntroScene, BuildBootIntro);
    engine::Scene::Load(kIntroScene);
}

App::~App() {
    // The scenes end while all members are alive, since the intro's objects were given references
    // into `outside_`.
    runtime_.EndScenes();
}
