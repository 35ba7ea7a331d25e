#include "main/App.h"

#include "app/connection/ConnectionStatusChecker.h"
#include "app/startup/SceneLoaderAdditive.h"
#include "main/EmbeddedTransport.h"
#include "main/OutsideServices.h"
#include "main/Scenes.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "platform/cloud/CloudClient.h"

namespace {

std::unique_ptr<platform::CloudTransport> MakeTransport(const AppOptions& options) {
    if (!options.serverUrl.empty())
        return platform::MakeHttpTransport(options.serverUrl);
    const std::filesystem::path& folder = options.runtime.dataFolder;
    return MakeEmbeddedTransport(folder, options.embeddedConfig, [folder](platform::SaveProblem problem) {
        ConnectionStatusChecker::unreadableDatabase = (folder / "server.db").string();
        ConnectionStatusChecker::databaseProblem = problem;
    });
}

} // namespace

App::App(const AppOptions& options) : runtime_(options.runtime) {
    Edition::SetCurrent(options.edition);
    cloud_ = std::make_unique<platform::CloudClient>(MakeTransport(options));
    MultiplayerScreen::hasServer = !options.serverUrl.empty();
    outside_ = std::make_unique<OutsideServices>();

    engine::Scene::Define(kIntroScene, [this] { BuildIntro(*outside_); });
    engine::Scene::Define(kBootIntroScene, BuildBootIntro);
    engine::Scene::Load(kIntroScene);
}

App::~App() {
    runtime_.EndScenes();
}
