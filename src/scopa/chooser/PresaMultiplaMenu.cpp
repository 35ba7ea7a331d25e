/*
 * Turns each possible capture into a button with pictures of its cards and passes the user's pick
 * to the match. Initialize builds the entries and hooks up the keys before the menu opens, so the
 * key handlers ask isOpenMenu before they act. An entry's place among the children equals its
 * capture's index, and the ring report relies on that order.
 */
#include "scopa/chooser/PresaMultiplaMenu.h"

#include "cardtable/cards/CCard.h"
#include "cardtable/match/GameManager.h"
#include "engine/core/Text.h"
#include "engine/views/Controls.h"
#include "engine/views/KeyChoice.h"
#include "foundation/text/Lang.h"

namespace scopa {

PresaMultiplaMenu::PresaMultiplaMenu(DataPresaMultiplaMenu data)
    : Menu("scopa/chooser/PresaMultiplaMenu.qml"), data_(std::move(data)) {}

void PresaMultiplaMenu::Initialize() {
    Menu::Initialize();
    for (int index = 0; index < std::ssize(data_.combinations); ++index)
        AddEntry(index, data_.combinations[index]);
    Find("entries").Call("arrange");
    engine::Input::OnKey(*this, engine::Layer::World, [this](engine::Key key) { return OnKey(key); });
    // Before the top bar, whose back key would ask to leave the match.
    engine::Input::OnBackKey(*this, engine::Layer::Bar, [this] {
        if (!isOpenMenu() || !data_.takeBack)
            return false;
        data_.takeBack();
        return true;
    });
}

void PresaMultiplaMenu::OnOpenEnd() {
    const std::vector<engine::Item> entries = Find("entries").Children();
    // The focus waits for the end of the opening motion, and front() needs at least one entry.
    if (!entries.empty() && isOpenMenu())
        entries.front().TakeKeyFocus();
}

void PresaMultiplaMenu::ReportRing() const {
    if (!data_.ringed)
        return;
    const std::vector<engine::Item> entries = Find("entries").Children();
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (entries[index].HasKeyFocus())
            return data_.ringed(static_cast<int>(index));
    // Reached when no entry holds the focus, so the listener also hears that the ring has left.
    data_.ringed(std::nullopt);
}

void PresaMultiplaMenu::InitLabelsLangauge() {
    Find<engine::Label>("title").SetText(engine::Text::Upper(Lang::_L("CHOOSE_CARDS_TO_TAKE")));
}

void PresaMultiplaMenu::AddEntry(int index, const Cards& capture) {
    engine::Value::List faces;
    // emplace_back returns the picture it has just stored, so one expression both keeps it in
    // pictures_ and adds it to the faces.
    for (const Card card : capture)
        faces.emplace_back(pictures_.emplace_back(CCard::cells.Cut(data_.atlas, card.Name())));
    const auto entry = Find("entries").Create("scopa/chooser/PresaMultipla.qml", {{"faces", faces}});
    entry.SetName("choice/" + std::to_string(index));
    // The index is captured by value, since the click comes long after the loop in Initialize has
    // ended.
    entry.As<engine::Button>().OnClick(*this, [this, index] { SelectCombinations(index); });
    entry.On("ringMoved", *this, [this] { ReportRing(); });
}

/// The match closes this menu when it accepts the choice.
void PresaMultiplaMenu::SelectCombinations(int index) {
    // Without a running match the choice has no effect.
    if (IGameManager* match = GameManager::getInstance())
        match->SelectPresaMultipla(index, data_.mov);
}

bool PresaMultiplaMenu::OnKey(engine::Key key) {
    return isOpenMenu() && engine::ChooseByKey(Find("entries").Children(), key);
}

} // namespace scopa
