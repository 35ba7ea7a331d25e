#include "main/App.h"

#include "app/startup/SceneLoaderAdditive.h"
#include "main/EmbeddedTransport.h"
#include "main/OutsideServices.h"
#include "main/Scenes.h"
#include "platform/cloud/CloudClient.h"

namespace {

std::unique_ptr<platform::CloudTransport> MakeTransport(const AppOptions& options) {
    return options.serverUrl.empty() ? MakeEmbeddedTransport(options.runtime.dataFolder, options.embeddedConfig)
                                     : platform::MakeHttpTransport(options.serverUrl);
}

} // namespace

App::App(const AppOptions& options) : runtime_(options.runtime) {
    Edition::SetCurrent(options.edition);
    cloud_ = std::make_unique<platform::CloudClient>(MakeTransport(options));
    outside_ = std::make_unique<OutsideServices>();

    engine::Scene::Define(kIntroScene, [this] { BuildIntro(*outside_); });
    engine::Scene::Define(kBootIntroScene, BuildBootIntro);
    engine::Scene::Load(kIntroScene);
}

App::~App() {
    runtime_.EndScenes();
}
