// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/summary_lines.h"

namespace miretan {

std::vector<SummaryLine> SummaryLines(const PlanSummary& summary) {
    const QString caption = QString::fromStdString(BreakEvenCaption(summary));
    const qsizetype colon = caption.indexOf(QStringLiteral(": "));
    return {
        {caption.left(colon), caption.mid(colon + 2)},
        {QStringLiteral("Общий доход за %1 мес.").arg(summary.completedMonths),
         QString::fromStdString(summary.totalIncome)},
        {QStringLiteral("Доход последнего месяца"), QString::fromStdString(summary.lastIncome)},
        {QStringLiteral("Эффективная ставка, %"), QString::fromStdString(summary.effectiveRate)},
    };
}

QString SummaryLineText(const SummaryLine& line) {
    return line.label + QStringLiteral(": ") + line.text;
}

}  // namespace miretan
