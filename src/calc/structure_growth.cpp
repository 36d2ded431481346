// SPDX-License-Identifier: GPL-3.0-or-later
// Registrations and the structure: line counts with the depth limit in the table, the growth
// matrix without it.

#include "calc/run_steps.h"
#include "model/checked_arithmetic.h"

namespace miretan {

void WriteStructureMonthOne(RunContext& run) {
    run.Write(1, kPersonalRegistrationsRow, run.RegistrationsText());
    run.Write(1, kStructureSizeRow, run.Cell(1, kPersonalRegistrationsRow));
    run.Write(1, LineCountRow(1), run.Cell(1, kPersonalRegistrationsRow));
    run.State().GrowthMatrix[0][0] = run.ReadInteger(1, kPersonalRegistrationsRow);
}

namespace {

void WriteLineCounts(RunContext& run, int month, int32_t registrations) {
    const int previous = month - 1;
    for (int line = 1; line <= run.Depth(); ++line) {
        const int row = LineCountRow(line);
        if (line == 1) {
            const int32_t count = run.ReadInteger(previous, row);
            run.WriteInteger(month, row, AddInt(count, registrations));
            continue;
        }
        if (run.IsEmpty(previous, row - 1)) continue;
        const int32_t upper = run.ReadInteger(previous, row - 1);
        int32_t count = MulInt(upper, registrations);
        if (run.NewMode() && month != line) count = AddInt(count, run.ReadInteger(previous, row));
        run.WriteInteger(month, row, count);
    }
}

void UpdateGrowthMatrix(RunContext& run, int month, int32_t registrations) {
    GrowthMatrixType& matrix = run.State().GrowthMatrix;
    const int j = month - 1;
    for (int line = 1; line <= run.Months(); ++line) {
        if (line == 1) {
            matrix[0][j] = AddInt(registrations, matrix[0][j - 1]);
            continue;
        }
        int32_t count = MulInt(registrations, matrix[line - 2][j - 1]);
        if (run.NewMode() && month != line) count = AddInt(count, matrix[line - 1][j - 1]);
        matrix[line - 1][j] = count;
    }
}

void WriteStructureSize(RunContext& run, int month) {
    int32_t size = 0;
    for (int line = 1; line <= run.Depth(); ++line)
        if (!run.IsEmpty(month, LineCountRow(line)))
            size = AddInt(size, run.ReadInteger(month, LineCountRow(line)));
    run.WriteInteger(month, kStructureSizeRow, size);
}

void WritePartnerRegistrations(RunContext& run, int month) {
    const GrowthMatrixType& matrix = run.State().GrowthMatrix;
    int32_t sum = 0;
    for (int i = 0; i < month; ++i) sum = AddInt(sum, matrix[i][month - 1]);
    run.WriteInteger(month, kPartnerRegistrationsRow, sum);
}

}  // namespace

void WriteStructureMonth(RunContext& run, int month) {
    run.Write(month, kPersonalRegistrationsRow, run.RegistrationsText());
    // Month 1 has read this text as an integer already, so reading it once here cannot fail
    // where a later read would not.
    const int32_t registrations = run.RegistrationsAsInteger();
    WriteLineCounts(run, month, registrations);
    UpdateGrowthMatrix(run, month, registrations);
    WriteStructureSize(run, month);
    WritePartnerRegistrations(run, month);
}

int32_t GrowthDiagonalSum(const RunState& state, int month) {
    int32_t sum = 0;
    for (int i = 0; i < month; ++i) sum = AddInt(sum, state.GrowthMatrix[i][i]);
    return sum;
}

}  // namespace miretan
