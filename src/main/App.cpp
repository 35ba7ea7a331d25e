#include "main/App.h"

#include "engine/scene/Scene.h"
#include "engine/views/Popup.h"

namespace {

void BuildIntro() {
    using namespace engine;
    auto& view = Scene::Create("Welcome").Add<View>(Route{"HomePage", "Welcome"}, "main/Welcome.qml");
    Popup::Define("Greeting", "engine/Kit/MessagePopup.qml");
    view.Find<Button>("play").OnClick(view, [&view] {
        Popup& popup = *Popup::Get("Greeting");
        popup.SetTexts(
            {"Benvenuto", "Ciao, <b>" + view.Find<Field>("name").Text() + "</b>! 500 <sprite=coin>", "No", "OK"});
        popup.Show();
    });
    view.Show();
}

} // namespace

App::App(const AppOptions& options) : runtime_(options.runtime) {
    Edition::SetCurrent(options.edition);
    engine::Scene::Define("Intro", BuildIntro);
    engine::Scene::Load("Intro");
}

App::~App() {
    runtime_.EndScenes();
}
