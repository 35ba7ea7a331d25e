/*
 * Describes one table in one of three ways: playable, locked with the progress made, or offline.
 * `Show` looks the table up by its code, switches between the two pages and lets a helper fill the
 * visible one. Labels are refilled in place, so what one table leaves behind stays until another
 * call overwrites it. Values from the extra bets and rewards are escaped before they enter markup.
 */
#include "ui/carousel/TableParchment.h"

#include "cardtable/tables/ConfigTables.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "engine/system/Localization.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "ui/carousel/DrapeContainer.h"
#include "ui/popups/CalloutBalloon.h"
#include "ui/popups/PopupManager.h"

#include <fmt/core.h>

using engine::Label;
using engine::Markup::Escape;

namespace {

constexpr int kGems = 2;

std::string NameKey(int tableIndex) {
    return tableIndex == 0 ? "NAME_TABLE_FREE" : fmt::format("NAME_TABLE_PREMIUM_{}", tableIndex);
}

/// A currency that we do not know has no icon.
template <class Icons>
std::string WithIcon(const std::string& amount, const Icons& icons, int currency) {
    // Currencies count from 1 and icons from 0, so currency 2 takes `icons[1]`.
    if (currency < 1 || currency > static_cast<int>(icons.size()))
        return amount;
    return amount + " " + icons[static_cast<std::size_t>(currency - 1)];
}

std::string EntryLine(const DataTables& table) {
    std::string line = Lang::_L("FREE_ENTER");
    // A bet of 0 is a free entry. When `betExtra` is not empty, the amounts go on a line of their
    // own below the word.
    if (table.bet != 0)
        line = Lang::_L("ENTER") + (table.betExtra.empty() ? " " : "\n") +
               WithIcon(Util::InserThousandInToString(table.bet), Constants::CURENCY_ICON_SPEND, table.currency);
    // Keys match in either case; entries under other keys are left out of the line.
    for (const auto& [key, value] : table.getExtraBets())
        if (engine::Text::Upper(key) == "CURRENCY2")
            line += " " + WithIcon(Escape(value), Constants::CURENCY_ICON_SPEND, kGems);
    return line;
}

std::string ExtraPrizesLine(const DataTables& table) {
    std::vector<std::string> prizes;
    // The prizes keep the order of the rewards, and unknown keys add nothing, so the result may be
    // empty.
    for (const auto& [key, value] : table.getExtraRewards()) {
        if (engine::Text::Upper(key) == "COOKIE")
            prizes.push_back(Lang::_L("Carousel_Drape_Cookie"));
        else if (engine::Text::Upper(key) == "CURRENCY2")
            prizes.push_back("+ " + WithIcon(Escape(value), Constants::CURRENCY_ICON_EARN, kGems));
    }
    return engine::Text::Join(prizes, " ");
}

} // namespace

TableParchment::TableParchment(engine::Item root, DrapeContainer& drape)
    : ItemComponent(std::move(root)), drape_(drape) {}

std::string TableParchment::TableCode(int tableIndex) {
    return tableIndex == 0 ? ConfigTables::FREE_KEY : ConfigTables::PREMIUM_ROOT_KEY + std::to_string(tableIndex);
}

void TableParchment::Show(int tableIndex, bool online) {
    const auto table = ConfigTables::GetTableData(TableCode(tableIndex));
    const bool isUnlocked = table && table->isUnlocked;
    // Offline, an unlocked table is playable only if its `PremiumIndex` is negative. Testing
    // `isUnlocked` first also ensures that `table` is not null here.
    const bool isPlayable = isUnlocked && (online || table->PremiumIndex() < 0);

    Find("unlockedPage").SetVisible(isPlayable);
    Find("lockedPage").SetVisible(!isPlayable);
    // An unlocked premium table keeps its name offline, although the locked page is showing.
    Find<Label>("tableName").SetKey(isUnlocked ? NameKey(tableIndex) : "NAME_TABLE_UNKNOWN");
    // Cleared before the branches, because only the playable one can bring the button back;
    // otherwise the last table's button would stay.
    drape_->ButtonInfo(false);
    // A table that the config lacks ends in `ShowOffline` too, even when online.
    if (isPlayable)
        ShowPlayable(*table);
    else if (table && online)
        ShowLocked(*table, tableIndex);
    else
        ShowOffline();
}

void TableParchment::ShowPlayable(const DataTables& table) {
    Find<Label>("entry").SetMarkup(EntryLine(table));
    Find<Label>("prize").SetMarkup(
        WithIcon(Util::InserThousandInToString(table.maxPrize), Constants::CURRENCY_ICON_EARN, table.currency));
    ShowExtraPrizes(table);
}

void TableParchment::ShowExtraPrizes(const DataTables& table) {
    const std::string prizes = ExtraPrizesLine(table);
    Find<Label>("extraPrizes").SetMarkup(prizes);
    // Without extra prizes both this label and the button go, and the button's action with it.
    Find("extraPrizes").SetVisible(!prizes.empty());
    drape_->ButtonInfo(!prizes.empty(), Guard([this] { ShowInfoBaloon(); }));
}

void TableParchment::ShowLocked(const DataTables& table, int tableIndex) {
    const bool hasTableBefore = tableIndex > 0;
    const std::string nameBefore = hasTableBefore ? Lang::_L(NameKey(tableIndex - 1)) : "";
    Find<Label>("lockedText")
        .SetMarkup(Lang::_L("MSG_BLOCK_PREMIUM", {"[%num]", table.unlockValue, "[%name]", nameBefore}));

    // Progress is counted in games on the table before: index 2 reads those of "premium1". Index 0
    // has none before it.
    const auto before = hasTableBefore ? ConfigTables::GetTableData(TableCode(tableIndex - 1)) : nullptr;
    if (!before)
        return engine::Console::Warning("Table " + table.nameTable + " has some issue because dataTableToBeat == null");
    // 12 games of 50 give 0.24 and the text "12/50". An unlock value of 0 would divide by zero, so
    // it counts as no progress.
    const float share =
        table.unlockValue > 0 ? static_cast<float>(before->gamePlayed) / static_cast<float>(table.unlockValue) : 0;
    SetProgress(fmt::format("{}/{}", before->gamePlayed, table.unlockValue), share);
}

void TableParchment::ShowOffline() {
    Find<Label>("lockedText").SetText("Offline");
    // Wipes the progress that a locked table may have left.
    SetProgress("", 0);
}

void TableParchment::SetProgress(std::string_view text, float value) {
    Find<Label>("progressText").SetText(text);
    Find("progress").Set("value", value);
}

void TableParchment::ShowInfoBaloon() {
    const PopupData data(PopupSystem::Type::CalloutBalloon, Lang::_L("Carousel_Cookie_Balloon"), "");
    const engine::Popup* popup = PopupManager::Instance().Show(data);
    // Half the button's height comes off its centre: a button 40 high, centred at y 300, puts the
    // balloon at 280. Nothing is placed if no popup came up or it is not a balloon.
    if (auto* balloon = popup ? popup->Object().Get<CalloutBalloon>() : nullptr)
        balloon->SetPosition(drape_->ButtonInfoPosition() - engine::Vec2{0, drape_->ButtonInfoSize().y / 2});
}
