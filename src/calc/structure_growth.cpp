// SPDX-License-Identifier: GPL-3.0-or-later
// Registrations and the structure: line counts with the depth limit in the table, the growth
// matrix without it.

#include <string>

#include "calc/run_steps.h"

namespace miretan {

// Fills the registration, line count, structure size and partner registration figures month by
// month. Month 1 copies the registrations text into its rows and sets the first matrix element;
// each later month builds on the column before it, so months must be run in rising order. The
// table keeps lines down to the depth and leaves cells empty for lines not yet reached, while the
// growth matrix keeps a line for each month of the run and holds numbers only.
template <typename Run>
void WriteStructureMonthOne(Run& run) {
    run.Copy(1, kPersonalRegistrationsRow, run.RegistrationsText(),
             run.CopiedText(SourceTable::Base, kValueColumn, kRegistrationsPerMonthRow),
             CellRule::Registrations);
    // The next two copies take their text from the cell just written, so their source is the
    // plan's own cell and not the base table.
    const std::string& copied = run.Cell(1, kPersonalRegistrationsRow);
    const int from = run.CopiedText(SourceTable::Plan, 1, kPersonalRegistrationsRow);
    run.Copy(1, kStructureSizeRow, copied, from, CellRule::StructureSize);
    run.Copy(1, LineCountRow(1), copied, from, CellRule::LineCount);
    run.State().GrowthMatrix[0][0] = run.ReadInteger(1, kPersonalRegistrationsRow).value;
}

namespace {

template <typename Run>
void WriteLineCounts(Run& run, int month, IntTerm registrations) {
    const int previous = month - 1;
    const bool newMode = run.NewMode();  // once a step: the loop asks for every line
    for (int line = 1; line <= run.Depth(); ++line) {
        const int row = LineCountRow(line);
        if (line == 1) {
            const IntTerm count = run.ReadInteger(previous, row);
            run.WriteInteger(month, row, run.Add(count, registrations), CellRule::LineCount);
            continue;
        }
        if (run.IsEmpty(previous, row - 1)) {
            run.LeaveEmpty(month, row, CellRule::LineCount, EmptyReason::UpperLineEmpty);
            continue;
        }
        const IntTerm upper = run.ReadInteger(previous, row - 1);
        IntTerm count = run.Mul(upper, registrations);
        // Line n is first filled in month n, when its own previous cell is still empty; the test
        // on month keeps that cell from being read as an integer.
        if (newMode && month != line) count = run.Add(count, run.ReadInteger(previous, row));
        run.WriteInteger(month, row, count, CellRule::LineCount);
    }
}

// The matrix keeps values no cell shows; an observer sees each as a named leaf. In the plain
// run the terms are the integers themselves.
template <typename Run>
void UpdateGrowthMatrix(Run& run, int month, IntTerm registrations) {
    GrowthMatrixType& matrix = run.State().GrowthMatrix;
    const int j = month - 1;
    const bool newMode = run.NewMode();
    // Runs to the number of months and not to the depth, so lines the table does not show are
    // counted too. Only the previous month's column is read, so the order of the lines does not
    // matter.
    for (int line = 1; line <= run.Months(); ++line) {
        if (line == 1) {
            matrix[0][j] = run.Add(registrations, GrowthTerm(run, 1, month - 1)).value;
            continue;
        }
        IntTerm count = run.Mul(registrations, GrowthTerm(run, line - 1, month - 1));
        if (newMode && month != line) count = run.Add(count, GrowthTerm(run, line, month - 1));
        matrix[line - 1][j] = count.value;
    }
}

// Adds up the line counts shown for this month, so they must be written first. With 6 and 12 in
// month 3 and a depth of 2 the size is 18.
template <typename Run>
void WriteStructureSize(Run& run, int month) {
    IntTerm size = run.Constant(0, MIRETAN_PHRASE("Explanations", "начальная сумма"));
    for (int line = 1; line <= run.Depth(); ++line)
        if (!run.IsEmpty(month, LineCountRow(line)))
            size = run.Add(size, run.ReadInteger(month, LineCountRow(line)));
    run.WriteInteger(month, kStructureSizeRow, size, CellRule::StructureSize);
}

// Sums the matrix and not the table, so the depth does not limit it: 6, 12 and 8 in month 3 give
// 26 even at a depth of 2.
template <typename Run>
void WritePartnerRegistrations(Run& run, int month) {
    IntTerm sum = run.Constant(0, MIRETAN_PHRASE("Explanations", "начальная сумма"));
    for (int i = 0; i < month; ++i) sum = run.Add(sum, GrowthTerm(run, i + 1, month));
    run.WriteInteger(month, kPartnerRegistrationsRow, sum, CellRule::PartnerRegistrations);
}

}  // namespace

IntTerm GrowthLeaf(const ExplainingRun& run, int line, int month) {
    const int32_t value = run.State().GrowthMatrix[line - 1][month - 1];
    return run.Kept(value, MIRETAN_PHRASE("Explanations", "рост %1-й линии в %2-м месяце"),
                    {line, month});
}

template <typename Run>
void WriteStructureMonth(Run& run, int month) {
    run.Copy(month, kPersonalRegistrationsRow, run.RegistrationsText(),
             run.CopiedText(SourceTable::Base, kValueColumn, kRegistrationsPerMonthRow),
             CellRule::Registrations);
    // Month 1 has read this text as an integer already, so reading it once here cannot fail
    // where a later read would not.
    const IntTerm registrations = run.RegistrationsAsInteger();
    // The order matters: the structure size reads the line counts just written, and the partner
    // sum reads the matrix column just updated.
    WriteLineCounts(run, month, registrations);
    UpdateGrowthMatrix(run, month, registrations);
    WriteStructureSize(run, month);
    WritePartnerRegistrations(run, month);
}

// The template bodies are in this file, so other files can link only to the versions instantiated
// here.
template void WriteStructureMonthOne(PlainRun&);
template void WriteStructureMonthOne(ExplainingRun&);
template void WriteStructureMonth(PlainRun&, int);
template void WriteStructureMonth(ExplainingRun&, int);

}  // namespace miretan
