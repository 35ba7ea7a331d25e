#pragma once

#include "cardtable/tables/ConfigTables.h"
#include "ui/choices/RowPoints.h"
#include "ui/views/ViewBase.h"

#include <map>

class AvatarFrameUI;
struct ScoreData;

/// Scopa's summary after each hand: who took each point, the totals, and one button to whatever comes next.
class EndMatchScreen : public ViewBase {
public:
    EndMatchScreen();

    void EnterScreen() override;

    /// Opens the result of the match.
    static void DoContinue();

protected:
    void AwakeScreen() override;

private:
    template <class Score>
    void FillRow(const std::string& name, Score player, Score foe);
    void FillRows(const ScoreData& score);
    void showFoe(ConfigTables::TableType table, bool playerLeads) const;
    void setupBackground(ConfigTables::TableType table) const;
    void ShowNextStep();
    bool TakeBackKey() const;

    std::map<std::string, engine::Weak<RowPoints>> rows_;
    engine::Weak<AvatarFrameUI> playerAvatar_;
};
