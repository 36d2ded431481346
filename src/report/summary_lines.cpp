// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/summary_lines.h"

#include <QCoreApplication>
#include <algorithm>

#include "report/plan_text.h"

namespace miretan {

std::vector<SummaryLine> SummaryLines(const PlanSummary& summary) {
    const QString caption = PlanText(BreakEvenCaption(summary));
    // Splits at the first ": ": in "Окупаемость: 5-й месяц" it is found at 11, so the label is the
    // first 11 characters and the text starts at 13. A translation of the caption has to keep that
    // colon and space.
    const qsizetype colon = caption.indexOf(QStringLiteral(": "));
    return {
        {caption.left(colon), caption.mid(colon + 2)},
        {QCoreApplication::translate("PlanReport", "Общий доход за %1 мес.")
             .arg(summary.completedMonths),
         QString::fromStdString(summary.totalIncome)},
        {QCoreApplication::translate("PlanReport", "Доход последнего месяца"),
         QString::fromStdString(summary.lastIncome)},
        {QCoreApplication::translate("PlanReport", "Эффективная ставка, %"),
         QString::fromStdString(summary.effectiveRate)},
    };
}

QString SummaryLineText(const SummaryLine& line) {
    return line.label + QStringLiteral(": ") + line.text;
}

// With 2 of 12 months complete this gives 3; with all 12 complete it stays at 12, and with no
// months at all it gives 1.
int StoppedMonth(const PlanFigures& figures) {
    return std::min(figures.completedMonths + 1, std::max(figures.months, 1));
}

QString StoppedRunText(int month, const std::string& message) {
    // The month is filled in before the message is added, so a percent sign in the message is
    // never taken for a marker.
    return QCoreApplication::translate("PlanReport", "Расчет остановлен в %1-м месяце: ")
               .arg(month) +
           QString::fromStdString(message);
}

}  // namespace miretan
