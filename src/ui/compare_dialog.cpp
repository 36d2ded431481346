// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "error_box.h"
#include "report/core_path.h"
#include "scenario/scenario_file.h"
#include "table_widget_fill.h"

namespace miretan {

namespace {

// Compares a fixed plan A with a plan B chosen from a file or pinned beforehand, and shows the
// result in two tables with captions. Both choices end in CompareWith, which runs ComparePlans and
// refills every part from its result, so a new B replaces the last one. The file and pinned
// handlers work inside RunHandler, with the showError hook for failures. When a pinned plan is
// given, the constructor already makes the first comparison, once the widgets are laid out.
QString PinnedName() { return QCoreApplication::translate("CompareDialog", "Закреплённый план"); }

// «План B остановлен: message» for each run that stopped; the table holds its completed months.
QString StopsText(const PlanComparison& comparison) {
    // Both runs may have stopped, giving two lines; when neither did, the result is empty and
    // CompareWith hides the caption.
    QStringList lines;
    for (const auto& [letter, plan] : {std::pair{"A", &comparison.a}, {"B", &comparison.b}})
        if (!plan->error.empty())
            lines << QCoreApplication::translate("CompareDialog", "Расчет плана %1 остановлен: %2")
                         .arg(QLatin1String(letter), QString::fromStdString(plan->error));
    return lines.join(QLatin1Char('\n'));
}

// «Окупаемость» of A and B, one row each.
CellTable BreakEvenRows(const PlanComparison& comparison) {
    // Two columns by three rows, addressed by column then row: the headings in row 0, A in row 1,
    // B in row 2.
    CellTable rows(2, 3);
    rows.SetCell(0, 0, CompareDialog::tr("План").toStdString());
    rows.SetCell(1, 0, CompareDialog::tr("Окупаемость, месяц").toStdString());
    rows.SetCell(0, 1, "A");
    // «нет» in the dialog's language: the core's table keeps its Russian one.
    const auto month = [](const ComparedPlan& plan) {
        return plan.figures.breakEvenMonth ? BreakEvenText(plan)
                                           : CompareDialog::tr("нет").toStdString();
    };
    rows.SetCell(1, 1, month(comparison.a));
    rows.SetCell(0, 2, "B");
    rows.SetCell(1, 2, month(comparison.b));
    return rows;
}

// A table as high as its header and rows, so that none of them needs scrolling.
void FitHeightToRows(QTableWidget& table) {
    // The frame counts twice, for its top and bottom edges: a header of 24, a frame of 1 and two
    // rows of 30 give 24 + 2 + 60 = 86. The height is fixed from the rows as they are now, so this
    // must run again after each refill.
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row) height += table.rowHeight(row);
    table.setFixedHeight(height);
}

}  // namespace

CompareDialog::CompareDialog(QWidget* parent, Scenario a, const QString& nameA,
                             std::optional<Scenario> pinned, Hooks hooks)
    : QDialog(parent),
      a_(std::move(a)),
      nameA_(nameA),
      pinned_(std::move(pinned)),
      hooks_(std::move(hooks)),
      plansCaption_(new QLabel(this)),
      stopsCaption_(new QLabel(this)),
      fileButton_(
          new QPushButton(QCoreApplication::translate("CompareDialog", "План из &файла…"), this)),
      pinnedButton_(new QPushButton(
          QCoreApplication::translate("CompareDialog", "&Закреплённый план"), this)),
      table_(new QTableWidget(this)),
      breakEvenTable_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(QCoreApplication::translate("CompareDialog", "Сравнение планов"));
    resize(1100, 560);
    plansCaption_->setObjectName(QStringLiteral("ComparedPlansCaption"));
    stopsCaption_->setObjectName(QStringLiteral("ComparisonStopsCaption"));
    stopsCaption_->setWordWrap(true);
    fileButton_->setObjectName(QStringLiteral("CompareFileButton"));
    pinnedButton_->setObjectName(QStringLiteral("ComparePinnedButton"));
    // pinned_ is set only by the constructor here, so the button's state is decided once.
    pinnedButton_->setEnabled(pinned_.has_value());
    pinnedButton_->setToolTip(
        QCoreApplication::translate("CompareDialog", "План, закреплённый кнопкой «Закрепить»"));
    table_->setObjectName(QStringLiteral("ComparisonTable"));
    breakEvenTable_->setObjectName(QStringLiteral("BreakEvenTable"));
    breakEvenTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sizes the table's width to its columns; its height is fixed by FitHeightToRows.
    breakEvenTable_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    breakEvenTable_->hide();  // until there is a comparison

    auto* choices = new QHBoxLayout;
    choices->addWidget(plansCaption_, 1);
    choices->addWidget(fileButton_);
    choices->addWidget(pinnedButton_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(stopsCaption_);
    layout->addWidget(table_, 1);
    layout->addWidget(breakEvenTable_, 0, Qt::AlignLeft);
    layout->addWidget(buttons);

    connect(fileButton_, &QPushButton::clicked, this, &CompareDialog::OnChooseFile);
    connect(pinnedButton_, &QPushButton::clicked, this, &CompareDialog::OnChoosePinned);
    // The Close button has the reject role, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    plansCaption_->setText(
        QCoreApplication::translate("CompareDialog", "A: %1. Выберите план B.").arg(nameA_));
    stopsCaption_->hide();
    // Must come last: CompareWith sets the plans caption and may show the stops caption, and the
    // lines above would overwrite the one and hide the other.
    if (pinned_) OnChoosePinned();
}

void CompareDialog::CompareWith(const Scenario& b, const QString& nameB) {
    // Computed before any widget is touched: if ComparePlans throws, the tables and captions still
    // show the previous comparison.
    comparison_ = ComparePlans(a_, nameA_.toStdString(), b, nameB.toStdString());
    FillTableWidget(*table_, ComparisonMoneyTable(*comparison_));
    FillTableWidget(*breakEvenTable_, BreakEvenRows(*comparison_));
    // After the fill, since the height is summed from the rows just written.
    FitHeightToRows(*breakEvenTable_);
    breakEvenTable_->show();
    // Both names go into one arg call, which replaces the markers in a single pass: a plan name
    // that itself contains "%2" stays as written.
    plansCaption_->setText(QStringLiteral("A: %1, B: %2").arg(nameA_, nameB));
    const QString stops = StopsText(*comparison_);
    stopsCaption_->setText(stops);
    // Set either way, so that a stop reported for an earlier plan B does not linger over one that
    // completed.
    stopsCaption_->setVisible(!stops.isEmpty());
}

void CompareDialog::OnChooseFile() {
    RunHandler(
        [this] {
            const QString path = hooks_.askFileName();
            // An empty path means no file was chosen; the comparison on show stays.
            if (path.isEmpty()) return;
            // Loaded in full before CompareWith, so a file that fails to load with an exception
            // changes nothing in the dialog. The plan is then named by its file name without the
            // folders.
            const Scenario b = LoadScenarioFile(CorePath(path));
            CompareWith(b, QFileInfo(path).fileName());
        },
        hooks_.showError);
}

void CompareDialog::OnChoosePinned() {
    RunHandler(
        [this] {
            // Called by the constructor as well as by the button; without a pinned plan it does
            // nothing. The pinned plan is passed by const reference and kept, so it can be chosen
            // again after a file.
            if (pinned_) CompareWith(*pinned_, PinnedName());
        },
        hooks_.showError);
}

}  // namespace miretan
