#pragma once

#include "cardrules/cards/Card.h"
#include "cardtable/match/IGameManager.h"
#include "engine/system/Input.h"
#include "scopa/chooser/Menu.h"

namespace scopa {

struct DataPresaMultiplaMenu {
    MovementPtr mov;
    std::vector<Cards> combinations;
    engine::Picture atlas; ///< The deck on the table.
};

/// Asks which capture the user's card is to take: one button, "choice/0" onwards, for each. The digits pick one too,
/// and the arrows move the keyboard's focus between them.
class PresaMultiplaMenu : public Menu {
public:
    explicit PresaMultiplaMenu(DataPresaMultiplaMenu data);

protected:
    void Initialize() override;
    void InitLabelsLangauge() override;

private:
    void AddEntry(int index, const Cards& capture);
    void SelectCombinations(int index);
    bool OnKey(engine::Key key);

    DataPresaMultiplaMenu data_;
    std::vector<engine::Picture> pictures_; ///< Held for as long as the entries show them.
};

} // namespace scopa
