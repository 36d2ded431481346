// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/scenario.h"

namespace miretan {

// Builds, compares and copies scenarios. The non-const SettingsTable holds the one switch from an
// id to its table, and comparing, copying and detaching all loop over kSettingsTableIds through
// it, so a table left out of that list would be skipped by all three.
Scenario DefaultScenario() {
    Scenario scenario;
    FillSettingsDefaults(scenario.tables);
    return scenario;
}

const char* SettingsTableName(SettingsTableId id) {
    switch (id) {
        case SettingsTableId::BaseValues:
            return "base";
        case SettingsTableId::VolumeDiscount:
            return "discount";
        case SettingsTableId::Premium:
            return "premium";
        case SettingsTableId::LeaderBonus:
            return "leader";
        // ExtraBonus leaves the switch for the return below it, so each path returns a name; a
        // value outside the enumerators would give "extra" as well.
        case SettingsTableId::ExtraBonus:
            break;
    }
    return "extra";
}

CellTable& SettingsTable(SettingsTables& tables, SettingsTableId id) {
    switch (id) {
        case SettingsTableId::BaseValues:
            return tables.BaseValuesTable;
        case SettingsTableId::VolumeDiscount:
            return tables.VolumeDiscountTable;
        case SettingsTableId::Premium:
            return tables.PremiumTable;
        case SettingsTableId::LeaderBonus:
            return tables.LeaderBonusTable;
        case SettingsTableId::ExtraBonus:
            break;
    }
    return tables.ExtraBonusTable;
}

const CellTable& SettingsTable(const SettingsTables& tables, SettingsTableId id) {
    // The cast lets both overloads share one switch. The table is only looked up, and it goes back
    // to the caller as const.
    return SettingsTable(const_cast<SettingsTables&>(tables), id);
}

bool SameScenario(const Scenario& a, const Scenario& b) {
    // Texts are compared as they stand, not as numbers: a motivation of "28,6" differs from
    // "28,60".
    if (a.depth != b.depth || a.months != b.months || a.motivation != b.motivation ||
        a.newMode != b.newMode)
        return false;
    for (const SettingsTableId id : kSettingsTableIds) {
        const CellTable& x = SettingsTable(a.tables, id);
        const CellTable& y = SettingsTable(b.tables, id);
        // The counts must match before any cell is read, since the loops below use the counts of x
        // for both tables.
        if (x.ColCount() != y.ColCount() || x.RowCount() != y.RowCount()) return false;
        for (int row = 0; row < x.RowCount(); ++row)
            for (int column = 0; column < x.ColCount(); ++column)
                if (x.GetCell(column, row) != y.GetCell(column, row)) return false;
    }
    return true;
}

void CopyCellTexts(const SettingsTables& from, SettingsTables& to) {
    for (const SettingsTableId id : kSettingsTableIds) {
        const CellTable& source = SettingsTable(from, id);
        CellTable& target = SettingsTable(to, id);
        // The bounds come from the source alone, so the target needs at least as many rows and
        // columns.
        for (int row = 0; row < source.RowCount(); ++row)
            for (int column = 0; column < source.ColCount(); ++column)
                target.SetCell(column, row, source.GetCell(column, row));
    }
}

void DetachListeners(SettingsTables& tables) {
    for (const SettingsTableId id : kSettingsTableIds)
        SettingsTable(tables, id).SetListener(nullptr);
}

FixedRunInputs InputsOf(const Scenario& scenario) {
    return FixedRunInputs(scenario.depth, scenario.months, scenario.motivation, scenario.newMode);
}

}  // namespace miretan
