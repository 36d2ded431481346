// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Сравнить…»: the window's plan (A) beside a second plan (B) — a plan file, or the plan pinned
// with «Закрепить» — per money row and month A, B and B − A with the totals, and below them both
// break-even months in rows of their own. Both plans are run by the core's comparison; nothing
// here computes.

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "scenario/plan_comparison.h"
#include "scenario/scenario.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace miretan {

class CompareDialog final : public QDialog {
    Q_OBJECT

public:
    struct Hooks {
        std::function<QString()> askFileName;  // a plan file's path, or "" when cancelled
        std::function<void(const std::exception&)> showError;
    };

    CompareDialog(QWidget* parent, Scenario a, const QString& nameA, std::optional<Scenario> pinned,
                  Hooks hooks);

    void CompareWith(const Scenario& b, const QString& nameB);
    void OnChooseFile();  // «План из файла…»: a refused file keeps the comparison shown
    void OnChoosePinned();  // «Закреплённый план»

    const std::optional<PlanComparison>& Comparison() const { return comparison_; }
    QTableWidget& Table() const { return *table_; }
    QTableWidget& BreakEvenTable() const { return *breakEvenTable_; }

private:
    Scenario a_;
    QString nameA_;
    std::optional<Scenario> pinned_;
    Hooks hooks_;
    std::optional<PlanComparison> comparison_;
    QLabel* plansCaption_;
    QLabel* stopsCaption_;
    QPushButton* fileButton_;
    QPushButton* pinnedButton_;
    QTableWidget* table_;
    QTableWidget* breakEvenTable_;  // the break-even months, apart from the months' columns
};

}  // namespace miretan
