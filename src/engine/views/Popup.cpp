/*
 * Keeps a registry of popup definitions and a list of the popups shown, both in one shared
 * service. Define must come before Get, which builds a new scene object from the definition and
 * furnishes it. Showing puts the popup at the end of the list and hooks the back key; a choice
 * made in QML comes back as an index, which hides the popup and runs the matching action. Once
 * hidden, the popup destroys its own object, so a pointer from Get must not be kept beyond that.
 */
#include "engine/views/Popup.h"

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "engine/system/Input.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Definition {
    std::string qmlFile;
    Popup::Furnish furnish;
    Layer layer = Layer::Popups;
};

struct Popups {
    std::map<std::string, Definition, std::less<>> definitions;
    /// In the order they were shown.
    std::vector<Weak<Popup>> shown;
};

} // namespace

// The empty category keeps popups out of View::All.
Popup::Popup(std::string name, std::string_view qmlFile, Layer layer) : View({"", std::move(name)}, qmlFile, layer) {}

void Popup::Define(std::string name, std::string qmlFile, Furnish furnish, Layer layer) {
    // Defining a name again replaces its earlier definition.
    Service<Popups>().definitions[std::move(name)] = {std::move(qmlFile), std::move(furnish), layer};
}

Popup* Popup::Get(std::string_view name) {
    const auto& definitions = Service<Popups>().definitions;
    const auto found = definitions.find(name);
    if (found == definitions.end())
        return nullptr;

    const Definition& definition = found->second;
    auto& popup = Scene::Create(found->first).Add<Popup>(found->first, definition.qmlFile, definition.layer);
    if (definition.furnish)
        definition.furnish(popup);
    return &popup;
}

std::vector<Popup*> Popup::Open() {
    std::vector<Popup*> open;
    for (const auto& popup : Service<Popups>().shown)
        if (popup && popup->IsOpen())
            open.push_back(popup.Get());
    // Stability keeps the order of showing within a layer: A on System, then B and C on Popups,
    // come out as B, C, A.
    std::stable_sort(open.begin(), open.end(),
                     [](const Popup* left, const Popup* right) { return left->GetLayer() < right->GetLayer(); });
    return open;
}

void Popup::SetTexts(const std::vector<std::string>& texts) {
    Root().Set("texts", texts);
}

void Popup::SetActions(std::vector<Action> actions) {
    actions_ = std::move(actions);
}

void Popup::SetPictures(std::vector<Picture> pictures) {
    pictures_ = std::move(pictures);
    Root().Set("pictures", Value::List(pictures_.begin(), pictures_.end()));
}

void Popup::Awake() {
    Root().On("chosen", *this, [this](const Value::List& values) { Choose(values.at(0).AsInt()); });
    showStarted.Connect(*this, [this] {
        auto& popups = Service<Popups>().shown;
        // Dropping its own old entry as well keeps a popup in the list once, at its latest place.
        std::erase_if(popups, [this](const auto& popup) { return !popup || popup == this; });
        popups.emplace_back(this);
        Input::OnBackKey(*this, GetLayer(), [this] {
            // Read before the call, because cancelling may itself close the popup.
            const bool open = IsOpen();
            if (open)
                Root().Call("cancel");
            return open;
        });
    });
    hidden.Connect(*this, [this] { Object().Destroy(); });
}

void Popup::Choose(int index) {
    if (!IsOpen())
        return;
    // Hiding first makes IsOpen false, so a second tap during the fade is ignored and the action
    // can show another popup.
    Hide();
    const auto place = static_cast<std::size_t>(index);
    // The action is a copy, so it outlives a change to the list while it runs. With two actions,
    // index 2 only closes, and so does a negative index, which becomes a huge number.
    if (const Action action = place < actions_.size() ? actions_[place] : Action())
        action();
}

} // namespace engine
