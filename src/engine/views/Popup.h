#pragma once

#include "engine/views/View.h"

namespace engine {

/// A modal view that is made for one showing and destroys its scene object once hidden. Its QML root is the kit's
/// `PopupFrame`. A button hides the popup and then runs its action.
class Popup : public View {
public:
    using Furnish = std::function<void(Popup&)>;

    Popup(std::string name, std::string_view qmlFile, Layer layer = Layer::Popups);

    /// `furnish` adds whatever components each such popup needs.
    static void Define(std::string name, std::string qmlFile, Furnish furnish = {}, Layer layer = Layer::Popups);
    /// A new hidden popup of that name; null when none is defined.
    static Popup* Get(std::string_view name);
    /// The popups that are showing or visible, the topmost last.
    static std::vector<Popup*> Open();

    /// The popup's text places in order, as markup: escape any outside text.
    void SetTexts(const std::vector<std::string>& texts);
    /// One action a button, in order; an empty one only closes. Wrap each in its owner's `Guard`.
    void SetActions(std::vector<Action> actions);
    void SetPictures(std::vector<Picture> pictures);

protected:
    void Awake() override;

private:
    void Choose(int index);

    std::vector<Action> actions_;
    std::vector<Picture> pictures_;
};

} // namespace engine
