// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "chart_view.h"
#include "report/chart_image.h"
#include "report/comparison_line.h"
#include "report/summary_lines.h"
#include "save_dialog.h"

namespace miretan {

namespace {

// The image's size when the chart is saved before the page has been laid out.
constexpr QSize kImageSize(1100, 480);

// The summary under the chart: the report's summary lines on one line, those without a text
// left out.
QString SummaryText(const PlanSummary& summary) {
    QStringList parts;
    for (const SummaryLine& line : SummaryLines(summary))
        if (!line.text.isEmpty()) parts << SummaryLineText(line);
    return parts.join(QStringLiteral("    "));
}

}  // namespace

QString AskChartImageName(QWidget* parent, QString& lastName) {
    return AskSaveFileName(
        parent,
        {{QCoreApplication::translate("ChartPage", "Рисунки PNG (*.png)"), QStringLiteral("png")},
         {QCoreApplication::translate("ChartPage", "Рисунки SVG (*.svg)"), QStringLiteral("svg")}},
        QCoreApplication::translate("ChartPage", "График"), lastName);
}

ChartPage::ChartPage(QWidget& tab, const CellTable& plan, Hooks hooks)
    : QObject(&tab), tab_(tab), plan_(plan), hooks_(std::move(hooks)) {
    tab_.installEventFilter(this);
}

ChartPage::~ChartPage() = default;

const ChartModel* ChartPage::Chart() const { return drawn_ ? &view_->Model() : nullptr; }

void ChartPage::RunEnded(int depth, const std::string& stopMessage) {
    ran_ = true;
    depth_ = depth;
    stopMessage_ = stopMessage;
    stale_ = true;
    if (Built() && tab_.isVisible()) Redraw();
}

void ChartPage::ShowComparison(PlanFigures figuresB) {
    comparison_ = std::move(figuresB);
    stale_ = true;
    if (Built() && tab_.isVisible()) Redraw();
}

void ChartPage::ClearComparison() {
    comparison_.reset();
    stale_ = true;
    if (Built() && tab_.isVisible()) Redraw();
}

void ChartPage::Build() {
    if (Built()) return;
    note_ = new QLabel(&tab_);
    note_->setObjectName(QStringLiteral("ChartNote"));
    note_->setWordWrap(true);
    saveButton_ = new QPushButton(&tab_);
    saveButton_->setObjectName(QStringLiteral("SaveChartButton"));
    saveButton_->setAutoDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, &ChartPage::OnSaveChart);
    clearComparisonButton_ = new QPushButton(&tab_);
    clearComparisonButton_->setObjectName(QStringLiteral("ClearComparisonButton"));
    clearComparisonButton_->setAutoDefault(true);
    connect(clearComparisonButton_, &QPushButton::clicked, this, &ChartPage::ClearComparison);
    view_ = new ChartView(&tab_);
    view_->setObjectName(QStringLiteral("ChartView"));
    summary_ = new QLabel(&tab_);
    summary_->setObjectName(QStringLiteral("ChartSummary"));
    summary_->setFont([this] {
        QFont font = summary_->font();
        font.setBold(true);
        return font;
    }());
    // Selectable by the mouse once the mouse first comes over it: a selectable label (or one that
    // takes focus) keeps its text in a text document, whose code and memory the page would pay
    // at its first showing, though it draws the same pixels.
    summary_->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(note_, 1, Qt::AlignTop);
    top->addStretch();  // the buttons keep their own width at the right
    top->addWidget(clearComparisonButton_, 0, Qt::AlignTop);
    top->addWidget(saveButton_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(&tab_);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addWidget(summary_);
    // Without a chart (before the first run, or when no month completed) the note and the
    // buttons stay at the top of the page instead of floating in its middle.
    layout->addStretch(0);
    // Children made after their parent was shown stay hidden until shown themselves.
    if (tab_.isVisible())
        for (QWidget* child : {static_cast<QWidget*>(note_), static_cast<QWidget*>(saveButton_),
                               static_cast<QWidget*>(view_), static_cast<QWidget*>(summary_)})
            child->show();
    RetranslateButtons();
    Redraw();
}

void ChartPage::Redraw() {
    stale_ = false;
    figures_ = ran_ ? ReadPlanFigures(plan_, depth_) : PlanFigures{};
    const bool stopped = ran_ && !stopMessage_.empty();
    if (!ran_) {
        note_->setText(QCoreApplication::translate(
            "ChartPage", "Нажмите «Расчитать МП», чтобы построить график."));
    } else if (stopped) {
        note_->setText(StoppedRunText(StoppedMonth(figures_), stopMessage_));
    }
    note_->setVisible(!ran_ || stopped);

    drawn_ = figures_.completedMonths > 0;
    view_->SetFigures(drawn_ ? figures_ : PlanFigures{}, drawn_ ? comparison_ : std::nullopt);
    summary_->setText(drawn_ ? SummaryText(SummarizePlan(figures_)) : QString());
    view_->setVisible(drawn_);
    summary_->setVisible(drawn_);
    saveButton_->setEnabled(drawn_);
    clearComparisonButton_->setVisible(comparison_.has_value());
}

void ChartPage::OnSaveChart() {
    try {
        if (!drawn_) return;
        const QString path = hooks_.askImageName();
        if (path.isEmpty()) return;
        // The picture of the page as it shows, or at a size of its own before it was laid out.
        const QString error =
            view_->isVisible() && !view_->size().isEmpty()
                ? SaveChartImage(view_->Model(), path)
                : SaveChartImage(BuildChartModel(figures_, comparison_ ? &*comparison_ : nullptr,
                                                 ComparisonLineName(), QSizeF(kImageSize),
                                                 StandardChartFonts()),
                                 path);
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    } catch (const std::exception& error) {
        hooks_.showError(error);
    }
}

void ChartPage::RetranslateButtons() {
    saveButton_->setText(QCoreApplication::translate("ChartPage", "&Сохранить график…"));
    clearComparisonButton_->setText(QCoreApplication::translate("ChartPage", "&Убрать сравнение"));
    clearComparisonButton_->setToolTip(
        QCoreApplication::translate("ChartPage", "Убрать с графика доход плана B"));
    clearComparisonButton_->setAccessibleDescription(clearComparisonButton_->toolTip());
    view_->setAccessibleName(QCoreApplication::translate("ChartPage", "График"));
    summary_->setAccessibleName(QCoreApplication::translate("ChartPage", "Итоги"));
}

bool ChartPage::eventFilter(QObject* watched, QEvent* event) {
    // The mouse's coming over it, or a press where no coming over was seen (a touch, a pen):
    // either way before the label itself handles the press.
    if (watched == summary_ &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick) &&
        summary_->textInteractionFlags() != Qt::TextSelectableByMouse)
        summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The chart, its legend and its summary are drawn anew in the new language.
    if (watched == &tab_ && event->type() == QEvent::LanguageChange && Built()) {
        RetranslateButtons();
        stale_ = true;
        if (tab_.isVisible()) Redraw();
    }
    // Switched to while nothing on it takes the focus (before a run the save button is
    // disabled), the page itself gets it: it has no keys and no focus mark, so the focus goes
    // on to the save button or else to the tabs.
    if (watched == &tab_ && event->type() == QEvent::FocusIn && tab_.hasFocus()) {
        QWidget* tabs = tab_.parentWidget() ? tab_.parentWidget()->parentWidget() : nullptr;
        if (saveButton_ && saveButton_->isEnabled() && saveButton_->isVisible())
            saveButton_->setFocus(Qt::TabFocusReason);
        else if (tabs)
            tabs->setFocus(Qt::TabFocusReason);
    }
    // Built or brought up to date while the page is being shown.
    if (watched == &tab_ && event->type() == QEvent::Show) {
        if (!Built())
            Build();
        else if (stale_)
            Redraw();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace miretan
