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
    /// Hears the capture on which the keyboard's ring now lies, or none.
    std::function<void(std::optional<int>)> ringed;
    /// The user takes the card back instead of choosing.
    std::function<void()> takeBack;
};

/// Asks which capture the user's card is to take: one button, "choice/0" onwards, for each. The digits pick one too,
/// and the arrows move the keyboard's focus between them; it starts on the first, so that Enter takes that one. The
/// back key takes the card back.
class PresaMultiplaMenu : public Menu {
public:
    explicit PresaMultiplaMenu(DataPresaMultiplaMenu data);

protected:
    void Initialize() override;
    void InitLabelsLangauge() override;
    void OnOpenEnd() override;

private:
    void AddEntry(int index, const Cards& capture);
    void SelectCombinations(int index);
    bool OnKey(engine::Key key);
    void ReportRing() const;

    DataPresaMultiplaMenu data_;
    std::vector<engine::Picture> pictures_; ///< Held for as long as the entries show them.
};

} // namespace scopa
