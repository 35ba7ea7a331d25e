#pragma once

#include "ui/ItemComponent.h"

struct DataTables;
class DrapeContainer;

/// The table carousel's name banner and parchment: what a table costs and pays, or what keeps the player from it.
class TableParchment : public ItemComponent {
public:
    TableParchment(engine::Item root, DrapeContainer& drape);

    /// "free" for 0, else "premium" and the number.
    static std::string TableCode(int tableIndex);

    void Show(int tableIndex, bool online);

private:
    void ShowPlayable(const DataTables& table);
    void ShowExtraPrizes(const DataTables& table);
    void ShowLocked(const DataTables& table, int tableIndex);
    void ShowOffline();
    void SetProgress(std::string_view text, float value);
    void ShowInfoBaloon();

    engine::Weak<DrapeContainer> drape_;
};
