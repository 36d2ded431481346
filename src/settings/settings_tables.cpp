// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_tables.h"

#include <array>
#include <string>

namespace miretan {

namespace {

// The leader-bonus percents by bonus line (rows) and 21%-group count 1..20 (columns);
// nullptr marks an empty cell.
constexpr std::array<std::array<const char*, 20>, 12> kLeaderBonus = {{
    {"4,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0",
     "6,0", "6,0", "6,0", "6,0", "6,0", "7,0", "7,0", "7,0", "7,0", "7,0"},
    {"3,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0",
     "6,0", "6,0", "6,0", "6,0", "6,0", "7,0", "7,0", "7,0", "7,0", "7,0"},
    {"2,0", "5,0", "5,0", "5,0", "5,0", "5,0", "5,0", "5,0", "6,0", "6,0",
     "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "7,0"},
    {"1,0", "4,0", "4,0", "4,0", "4,0", "4,0", "4,0", "4,0", "5,0", "5,0",
     "5,0", "5,0", "5,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0", "6,0"},
    {"0,2", "3,0", "3,0", "3,0", "3,0", "3,0", "3,0", "3,0", "4,0", "4,0",
     "4,0", "4,0", "4,0", "5,0", "5,0", "5,0", "5,0", "5,0", "5,0", "5,0"},
    {"0,2", "2,0", "2,0", "2,0", "2,0", "2,0", "2,0", "2,0", "3,0", "3,0",
     "3,0", "3,0", "3,0", "4,0", "4,0", "4,0", "4,0", "4,0", "4,0", "4,0"},
    {"0,2", "1,0", "1,0", "1,0", "1,0", "1,0", "1,0", "1,0", "2,0", "2,0",
     "2,0", "2,0", "2,0", "3,0", "3,0", "3,0", "3,0", "3,0", "3,0", "3,0"},
    {nullptr, "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0", "1,0",
     "1,0",   "1,0", "1,0", "2,0", "2,0", "2,0", "2,0", "2,0", "2,0", "2,0"},
    {nullptr, "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "0,5", "0,6",
     "0,7",   "0,8", "0,9", "1,0", "1,0", "1,0", "1,0", "1,0", "1,0", "1,0"},
    {nullptr, nullptr, "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "0,5", "0,6",
     "0,7",   "0,8",   "0,9", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"},
    {nullptr, nullptr, nullptr, "0,5", "0,6", "0,7", "0,8", "0,9", "0,5", "0,6",
     "0,7",   "0,8",   "0,9",   "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"},
    {nullptr, nullptr, nullptr, "0,5", "0,6", "0,7", "0,8", "0,9", "0,5", "0,6",
     "0,7",   "0,8",   "0,9",   "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"},
}};

// Writes the texts downward from row 0, so the first is the column's heading. Callers give Rows
// themselves, since it cannot be deduced from a braced list. A longer list does not compile, but a
// shorter one does and ends in null pointers, so the number must match the list.
template <size_t Rows>
void FillColumn(CellTable& table, int column, const std::array<const char*, Rows>& texts) {
    for (size_t row = 0; row < Rows; ++row)
        table.SetCell(column, static_cast<int>(row), texts[row]);
}

}  // namespace

// The first two numbers are columns and rows, headings included: the leader table's 21 by 13 holds
// 20 group counts and 12 lines plus one heading each way. FillSettingsDefaults writes by fixed
// indices up to these sizes, so the two must change together.
SettingsTables::SettingsTables()
    : BaseValuesTable(2, 3, 0, 0, true),
      VolumeDiscountTable(3, 8, 0, 1, true),
      PremiumTable(6, 5, 0, 1, true),
      LeaderBonusTable(21, 13, 1, 1, true),
      ExtraBonusTable(2, 4, 0, 0, true) {}

// Writes every cell of all five tables, so a repeated call puts the default texts back over edited
// ones. Cells are addressed column first, then row, and numbers are kept as texts with a decimal
// comma.
void FillSettingsDefaults(SettingsTables& tables) {
    CellTable& base = tables.BaseValuesTable;
    base.SetColWidth(0, 400);
    base.SetCell(0, 0, "Колличество регистраций (ежемесячно)");
    base.SetCell(1, 0, "2");
    base.SetCell(0, 1, "Сумма  старта");
    base.SetCell(1, 1, "24,00");
    base.SetCell(0, 2, "Ежемесячный личный оборот");
    base.SetCell(1, 2, "60,00");

    CellTable& discount = tables.VolumeDiscountTable;
    discount.SetColWidth(0, 20);
    FillColumn<8>(discount, 0, {"Ур", "7", "6", "5", "4", "3", "2", "1"});
    discount.SetColWidth(1, 395);
    // LookupDiscountPercent splits these ranges at the first "-" and takes both ends as included,
    // so a turnover of 2000 falls in 1900-3299 and gives 14 from the next column. It reads rows 1
    // to 7 by number; a row added here would also need its loop extended.
    FillColumn<8>(discount, 1,
                  {"Лично-групповой оборот нетто за календарный месяц", "6000-10000000000",
                   "3300-5999", "1900-3299", "1000-1899", "600-999", "200-599", "50-190"});
    discount.SetColWidth(2, 50);
    FillColumn<8>(discount, 2, {"OC, %", "21", "19", "14", "12,5", "10", "6", "4"});

    CellTable& premium = tables.PremiumTable;
    premium.SetRowHeight(0, 45);
    premium.SetColWidth(0, 150);
    FillColumn<5>(premium, 0,
                  {"Квалификация", "Консультант 1", "Консультант 2", "Партнер 1", "Партнер 2"});
    premium.SetColWidth(1, 55);
    // LookupPremiumPercent matches a discount percent against this column: a key without "-" must
    // be equal, a range includes both ends. So 12,5 falls in 10-12,5, row 2, and column 3 then
    // gives 2. The discount table's 4 matches no row and yields "0", so percents changed in one
    // table must be checked against the other.
    FillColumn<5>(premium, 1, {"Обемная скидка, %", "6", "10-12,5", "14", "19-21"});
    premium.SetColWidth(2, 65);
    FillColumn<5>(premium, 2, {"Стартовая премия в % 1 линия", "2", "4", "4", "4"});
    premium.SetColWidth(3, 65);
    FillColumn<5>(premium, 3, {"Групповая премия в % 2 линия", "0", "2", "3", "3"});
    premium.SetColWidth(4, 100);
    FillColumn<5>(premium, 4, {"Премия за глубину структуры в % 3 линия", "0", "0", "0", "2"});
    premium.SetColWidth(5, 80);
    FillColumn<5>(premium, 5, {"Вид оплаты", "Продукция", "Продукция", "Продукция", "Денежный"});

    CellTable& leader = tables.LeaderBonusTable;
    leader.SetRowHeight(0, 30);
    leader.SetCell(0, 0, "Бонусная линия");
    for (int line = 1; line <= 12; ++line) leader.SetCell(0, line, std::to_string(line));
    for (int column = 1; column <= 20; ++column) leader.SetColWidth(column, 27);
    for (int column = 1; column <= 20; ++column) {
        leader.SetCell(column, 0, std::to_string(column));
        for (int line = 1; line <= 12; ++line) {
            const char* text = kLeaderBonus[line - 1][column - 1];
            leader.SetCell(column, line, text ? text : "");
        }
    }

    CellTable& extra = tables.ExtraBonusTable;
    extra.SetColWidth(0, 400);
    FillColumn<4>(extra, 0,
                  {"Бонус МИРЕТАН", "Менеджерский Бонус", "Бонус Развития", "V.I.P. Бонус"});
    // The first cell holds two figures in one text, so it cannot be taken for a single number.
    FillColumn<4>(extra, 1, {"1,5 или 4", "1,0", "1,0", "1,0"});
}

CellDrawing DrawingOf(SettingsTableId table, int column, int row) {
    switch (table) {
        case SettingsTableId::VolumeDiscount:
            return CellDrawing::Centred;
        case SettingsTableId::Premium:
            // The row is tested before the column, so the corner cell is wrapped like the other
            // headings and not drawn by default.
            if (row == 0) return CellDrawing::Wrapped;
            return column == 0 ? CellDrawing::Default : CellDrawing::Centred;
        case SettingsTableId::LeaderBonus:
            // Here column 0 is centred below the heading row, unlike in the premium table; within
            // the heading row only the corner wraps, and the group counts are drawn by default.
            if (row > 0) return CellDrawing::Centred;
            return column == 0 ? CellDrawing::Wrapped : CellDrawing::Default;
        // Named instead of covered by a default label, so a compiler can warn when a new table id
        // has no case. The return after the switch also serves a value outside the enum.
        case SettingsTableId::BaseValues:
        case SettingsTableId::ExtraBonus:
            break;
    }
    return CellDrawing::Default;
}

}  // namespace miretan
