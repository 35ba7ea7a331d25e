#include "scopa/chooser/PresaMultiplaMenu.h"

#include "cardtable/cards/CCard.h"
#include "cardtable/match/GameManager.h"
#include "engine/core/Text.h"
#include "engine/views/Controls.h"
#include "foundation/text/Lang.h"

#include <algorithm>

namespace scopa {

PresaMultiplaMenu::PresaMultiplaMenu(DataPresaMultiplaMenu data)
    : Menu("scopa/chooser/PresaMultiplaMenu.qml"), data_(std::move(data)) {}

void PresaMultiplaMenu::Initialize() {
    Menu::Initialize();
    for (int index = 0; index < std::ssize(data_.combinations); ++index)
        AddEntry(index, data_.combinations[index]);
    Find("entries").Call("arrange");
    engine::Input::OnKey(*this, engine::Layer::World, [this](engine::Key key) { return OnKey(key); });
}

void PresaMultiplaMenu::InitLabelsLangauge() {
    Find<engine::Label>("title").SetText(engine::Text::Upper(Lang::_L("CHOOSE_CARDS_TO_TAKE")));
}

void PresaMultiplaMenu::AddEntry(int index, const Cards& capture) {
    engine::Value::List faces;
    for (const Card card : capture)
        faces.emplace_back(pictures_.emplace_back(CCard::cells.Cut(data_.atlas, card.Name())));
    const auto entry = Find("entries").Create("scopa/chooser/PresaMultipla.qml", {{"faces", faces}});
    entry.SetName("choice/" + std::to_string(index));
    entry.As<engine::Button>().OnClick(*this, [this, index] { SelectCombinations(index); });
}

/// The match closes this menu when it accepts the choice.
void PresaMultiplaMenu::SelectCombinations(int index) {
    if (IGameManager* match = GameManager::getInstance())
        match->SelectPresaMultipla(index, data_.mov);
}

/// Keys count only while a tap on an entry would land.
bool PresaMultiplaMenu::OnKey(engine::Key key) {
    const std::vector<engine::Item> entries = Find("entries").Children();
    const auto reachable = [](const engine::Item& entry) { return entry.IsReachable(); };
    if (!isOpenMenu() || std::none_of(entries.begin(), entries.end(), reachable))
        return false;

    const auto count = static_cast<int>(entries.size());
    if (const int digit = engine::Input::DigitOf(key); digit != 0) {
        if (digit <= count && reachable(entries[static_cast<std::size_t>(digit - 1)]))
            entries[static_cast<std::size_t>(digit - 1)].Call("click");
        return true;
    }
    const auto focused =
        std::find_if(entries.begin(), entries.end(), [](const engine::Item& entry) { return entry.HasKeyFocus(); });
    const int at = static_cast<int>(focused - entries.begin());
    const bool forward = key == engine::Key::Right || key == engine::Key::Down;
    int next = forward || key == engine::Key::Confirm ? 0 : count - 1;
    if (at < count && key != engine::Key::Confirm)
        next = (at + (forward ? 1 : count - 1)) % count;
    entries[static_cast<std::size_t>(next)].TakeKeyFocus();
    return true;
}

} // namespace scopa
